#include "guide/sample_person.h"

#include "common/open_for_reading.h"

namespace vocato::guide {

namespace {

enum ReviewCommand { forward_page = 1, back_page, quit_review };

}  // namespace

records::ScreenDefinitions read_sample(ProgramContext& ctx) {
  records::ScreenDefinitions sample;
  const auto file =
      open_for_reading(ctx, records::help_screen_file_name, records::HelpScreenRecord::size);
  if (file) ctx.guard.step([&] { sample = records::ScreenDefinitions::read(*file); });
  return sample;
}

void show_sample_page(Toolkit& toolkit, const records::ScreenDefinitions& sample, int page) {
  for (const records::ScreenLine& line : sample.help_page(page)) {
    // Rows beyond the toolkit's 24 are no place for a line; a line end on
    // row 24 would scroll the screen.
    if (line.row < 1 || line.row > 24) continue;
    toolkit.print_at(line.row, 1, line.text, Role::current,
                     line.row == 24 ? LineEnd::no : LineEnd::yes);
  }
}

void review_sample(ProgramContext& ctx) {
  Toolkit& tk = ctx.toolkit;
  const records::ScreenDefinitions sample = read_sample(ctx);
  int page = 1;
  MenuRequest request = command_line(lettered_items({"Forward Page", "Back Page", "Quit"}), 22);
  request.paging = true;
  for (;;) {
    tk.clear_screen();
    show_sample_page(tk, sample, page);
    // No going back from page 1, no going on from the last page.
    request.items[forward_page - 1].available = page <= 1 || page < sample_page_count;
    request.items[back_page - 1].available = page > 1;
    switch (tk.lightbar_menu(request).selection) {
      case forward_page:
        ++page;
        break;
      case back_page:
        --page;
        break;
      default:
        return;
    }
  }
}

}  // namespace vocato::guide
