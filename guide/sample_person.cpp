#include "guide/sample_person.h"

#include "common/open_for_reading.h"

namespace vocato::guide {

namespace {

constexpr std::string_view help_screen_file_name = "HELP.SCN";

enum ReviewCommand { forward_page = 1, back_page, quit_review };

// No going back from page 1, no going on from the last page.
std::string review_hot_letters(int page) {
  if (page <= 1) return "F*Q";
  if (page >= sample_page_count) return "*BQ";
  return "FBQ";
}

}  // namespace

HelpScreenFile open_sample(ProgramContext& ctx) {
  return HelpScreenFile(open_for_reading(ctx, help_screen_file_name, HelpScreenRecord::size));
}

HelpScreenRecord read_sample_record(ProgramContext& ctx, const HelpScreenFile& file, long number) {
  HelpScreenRecord record;
  if (!ctx.guard.step([&] { record = file.record(number); })) record = HelpScreenRecord{};
  return record;
}

void show_sample_page(ProgramContext& ctx, const HelpScreenFile& file, int page) {
  const long records = file.record_count();
  long head = 1;
  while (head <= records && read_sample_record(ctx, file, head).page != page) ++head;
  if (head > records) return;
  const int lines = read_sample_record(ctx, file, head).line_count;
  for (long i = 1; i <= lines && head + i <= records; ++i) {
    const HelpScreenRecord line = read_sample_record(ctx, file, head + i);
    // Rows beyond the toolkit's 24 are no place for a line; a line end on
    // row 24 would scroll the screen.
    if (line.row < 1 || line.row > 24) continue;
    ctx.toolkit.print_at(line.row, 1, line.text, Role::current,
                         line.row == 24 ? LineEnd::no : LineEnd::yes);
  }
}

void review_sample(ProgramContext& ctx) {
  Toolkit& tk = ctx.toolkit;
  const HelpScreenFile file = open_sample(ctx);
  int page = 1;
  MenuRequest request;
  request.items = {"Forward Page", "Back Page", "Quit"};
  request.top_row = 22;
  request.left_col = 2;
  request.paging = true;
  for (;;) {
    tk.clear_screen();
    show_sample_page(ctx, file, page);
    request.hot_letters = review_hot_letters(page);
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
