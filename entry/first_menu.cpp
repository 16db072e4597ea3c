/*
 * Runs the first menu as a loop: each pass starts a fresh session, works out which items the
 * person's history allows, draws the menu and acts on the choice. Help and the three working
 * choices come back to the top of the loop, and any other selection ends it.
 */
#include "entry/first_menu.h"

#include "common/printing.h"
#include "entry/menu_screen.h"
#include "entry/present_position_end.h"
#include "entry/section_list.h"
#include "entry/section_run.h"

namespace vocato::entry {

namespace {

// These are positions in the menu counted from 1, so the matching entry in request.items is the
// number less one.
enum Item { add_update = 1, end_present = 2, print_all = 3, quit = 4 };

void draw_first_menu(Toolkit& tk) {
  draw_menu_box(tk, {6, 4, 17, 75, 30, "Vocato!  Add/Update"});
}

// "Are you sure?", then every section printed; X at the question leaves.
// True when the pages were printed.
bool print_everything(EntryRun& run) {
  Toolkit& tk = run.toolkit();
  tk.set_normal();
  tk.clear_screen();
  tk.print_at(10, 29, "Are you sure? ");
  if (tk.wait_key_or_exit(12) == "X") return false;
  ready_printer_pause(tk, 24, 11, ready_printer_message, false);
  run_sections(run, history::RunBounds{1, 17, false}, RunMode::print_everything);
  return true;
}

}  // namespace

void run_first_menu(EntryRun& run) {
  Toolkit& tk = run.toolkit();
  MenuRequest request =
      vertical_list(lettered_items(run.menu_items(records::section::first_menu)), 9, 22);
  request.allow_f1 = true;
  request.show_help_line = run.help() != nullptr;
  request.help = run.help();
  bool printed = false;  // the menu then says where the pages went
  for (;;) {
    run.begin_session();
    // This is worked out again on each pass, because an Add/Update may have given a new person a
    // first history since the last one.
    const bool new_person = !run.has_history();
    request.items[end_present - 1].available = !new_person;
    request.items[print_all - 1].available = !new_person;
    draw_first_menu(tk);
    if (printed) run.show_where_pages_went();
    printed = false;
    const MenuResult result = tk.lightbar_menu(request);
    // After F1 the next pass resumes the menu on the item the user was on.
    request.resume = result.help_asked();
    request.selection = result.selection;
    if (result.help_asked()) {
      run.show_help_page(result.selection);
      continue;
    }
    switch (result.selection) {
      case add_update:
        // A new person goes through the sections first and then still reaches the section list
        // below.
        if (new_person) run_sections(run, history::RunBounds{1, 17, false}, RunMode::update);
        run_section_list(run);
        break;
      case end_present:
        end_present_position(run);
        break;
      case print_all:
        printed = print_everything(run);
        break;
      default:
        return;
    }
  }
}

}  // namespace vocato::entry
