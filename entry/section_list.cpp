/*
 * Lets the user pick a section, runs it in update mode and comes back to the list until the last
 * item is chosen. The session's journal collects the changes across these runs, and the Save/Abort
 * menu decides on them at the end.
 */
#include "entry/section_list.h"

#include "entry/menu_screen.h"
#include "entry/save_abort_menu.h"
#include "entry/section_run.h"
#include "records/screen_definitions.h"

namespace vocato::entry {

namespace {

constexpr int sections_list_help_page = 6;
constexpr int last_item = 17;

void draw_section_list(Toolkit& tk) {
  draw_menu_box(tk, {2, 2, 22, 78, 18, " Vocato!     Personal History Sections List"});
  tk.print_at(22, 17,
              std::string("-- Move the light bar using the ") + pc::arrow_up + " and " +
                  pc::arrow_down + " keys --",
              Role::bar, LineEnd::no);
}

// The item chosen in the list, with F1 help on the way.
int choose_item(EntryRun& run, const std::vector<std::string>& items) {
  Toolkit& tk = run.toolkit();
  MenuRequest request = vertical_list(plain_items(items), 3, 21);
  request.keys = MenuKeys::arrows_only;
  request.allow_f1 = true;
  draw_section_list(tk);
  for (;;) {
    const MenuResult result = tk.lightbar_menu(request);
    if (!result.help_asked()) return result.selection;
    run.show_help_page(sections_list_help_page);
    draw_section_list(tk);
    // Set only after help, so the bar returns to the item it was on.
    request.resume = true;
    request.selection = result.selection;
  }
}

}  // namespace

std::optional<history::RunBounds> run_of_item(int item) {
  if (item <= 1) return history::RunBounds{1, 17, false};
  if (item >= last_item) return std::nullopt;
  const int k = item - 1;
  // Skips the two second pages, sections 8 and 11, which have no item. Item 8 gives k = 7 and
  // section 7, item 9 gives 8 + 1 = 9, and item 11 gives 10 + 2 = 12.
  const int section = k + (k >= 8 ? 1 : 0) + (k >= 10 ? 1 : 0);
  namespace form = records::section;
  const int last = section == form::present_position ? form::present_position_second_page
                   : section == form::past_position  ? form::past_position_second_page
                                                     : section;
  return history::RunBounds{section, last, true};
}

void run_section_list(EntryRun& run) {
  const std::vector<std::string> items = run.menu_items(records::section::section_list);
  for (;;) {
    const int item = choose_item(run, items);
    // Also true when run_of_item has no run, so the dereference below always finds a value.
    const bool leaves = item >= static_cast<int>(items.size()) || !run_of_item(item);
    if (!leaves) {
      run_sections(run, *run_of_item(item), RunMode::update);
      continue;
    }
    if (!offers_save_menu(run.session())) return;
    if (run_save_abort_menu(run) != SaveAbortChoice::more_changes) return;
  }
}

}  // namespace vocato::entry
