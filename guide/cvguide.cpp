/*
 * Shows the guide's help menu and runs the chosen item until the user leaves for the hub program.
 * Each choice returns to the same menu request, with the screen drawn afresh unless the choice
 * asks for it to stay.
 */
#include "guide/cvguide.h"

#include "common/help_text.h"
#include "common/program_names.h"
#include "guide/sample_person.h"
#include "guide/sample_printout.h"

namespace vocato::guide {

namespace {

constexpr int how_to_get_help_page = 5;

// The values follow the order of the menu's items, counted from 1, so the two lists must change
// together.
enum HelpCommand { review = 1, print, how_to_get_help, quit };

void draw_help_menu_screen(Toolkit& tk) {
  tk.clear_screen();
  tk.set_frame();
  tk.draw_box(6, 4, 17, 75);
  tk.set_normal();
  tk.print_at(6, 30, " Vocato!   Help ", Role::bar);
}

void show_how_to_get_help(ProgramContext& ctx) {
  // A help file that cannot be opened shows blank lines, as a missing one does.
  HelpTextFile help{platform::RecordFile()};
  // help already holds an empty file, so if the open fails inside the guarded step there is still
  // something to show.
  ctx.guard.step(
      [&] { help = HelpTextFile::open(ctx.drives(), records::data_entry_help_file_name); });
  show_help(ctx.toolkit, help, how_to_get_help_page, 1, 23);
}

}  // namespace

void run_cvguide(SessionBlock& session, SystemContext& system) {
  ProgramContext ctx(session, system);
  ctx.disk_error_handler.guide_fatal_text = true;
  Toolkit& tk = ctx.toolkit;
  const MenuRequest request = vertical_list(
      lettered_items({"Review Lee B. Example", "Print Lee B. Example", "How to get Help", "Quit"}),
      9, 25);
  for (bool redraw = true;;) {
    if (redraw) draw_help_menu_screen(tk);
    redraw = true;
    switch (tk.lightbar_menu(request).selection) {
      case review:
        review_sample(ctx);
        break;
      case print:
        // The menu comes back over the screen as it is.
        print_sample(ctx);
        redraw = false;
        break;
      case how_to_get_help:
        show_how_to_get_help(ctx);
        break;
      // Quit comes here with any selection that has no case. The loop has no exit of its own, so
      // leaving rests on hand_over.
      default:
        ctx.hand_over(program_names::hub);
        break;
    }
  }
}

}  // namespace vocato::guide
