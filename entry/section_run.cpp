/*
 * Walks the pages within the given bounds, either for updating or for printing everything. Each
 * turn loads the section and page and draws it; then printing moves straight on, while updating
 * shows the page menu, journals the page and follows the user's choice. The walk ends when no next
 * position is left, or early when a print or journal call returns false.
 */
#include "entry/section_run.h"

#include "common/lightbar_menu.h"
#include "records/screen_definitions.h"

namespace vocato::entry {

namespace {

enum class Leave { forward, back, quit };

MenuRequest page_menu_request() {
  MenuRequest request =
      command_line(lettered_items({"Forward Page", "Back Page", "Update", "Print", "Quit"}), 22);
  request.allow_f1 = true;
  return request;
}

// The page menu until the user leaves the page; Update, Print and F1 come
// back to it on the same item.
Leave page_menu(EntryRun& run, history::PageState& page) {
  MenuRequest request = page_menu_request();
  for (;;) {
    const MenuResult result = run.toolkit().lightbar_menu(request);
    request.resume = true;
    request.selection = result.selection;
    if (result.help_asked()) {
      run.form_keys(page).help();
      continue;
    }
    switch (result.selection) {
      case 1:
        return Leave::forward;
      case 2:
        return Leave::back;
      case 3:
        run.edit(page);
        break;
      case 4:
        // False means that nothing was printed, so there is no destination to report.
        if (run.print(page, PrintScope::one_page)) run.show_where_pages_went();
        break;
      default:
        return Leave::quit;
    }
  }
}

// Where printing everything goes from a page without entries: a past
// position's second page leads on to the next position, any other page
// ends its section (the positions' pages end the past positions).
std::optional<history::PagePosition> after_empty_page(history::PagePosition at,
                                                      const history::RunBounds& bounds,
                                                      const history::PageCounts& counts) {
  namespace section = records::section;
  if (at.section == section::past_position_second_page) return page_after(at, bounds, counts);
  // For a past position, section + 1 would be its own second page, so the next section is named
  // outright.
  const int next =
      at.section == section::past_position ? section::additional_past_positions : at.section + 1;
  if (next > bounds.last_section) return std::nullopt;
  return history::PagePosition{next, 1};
}

}  // namespace

void run_sections(EntryRun& run, const history::RunBounds& bounds, RunMode mode) {
  const bool printing = mode == RunMode::print_everything;
  // Printing changes no page and needs no journal.
  if (!printing) run.ctx().guard.step([&] { open_journal(run.session(), run.ctx().drives()); });
  const history::PageCounts counts = run.page_counts();
  std::optional<history::PagePosition> at = history::PagePosition{bounds.first_section, 1};
  while (at) {
    run.load_section(at->section);
    // Section 1 is exempt and prints even without entries.
    if (printing && at->section != 1 && !page_has_entries(run.session().table, *at)) {
      at = after_empty_page(*at, bounds, counts);
      continue;
    }
    history::PageState page = run.load_page(*at);
    run.draw_page(page);
    if (printing) {
      if (!run.print(page, PrintScope::everything)) return;
      at = page_after(*at, bounds, counts);
      continue;
    }
    const Leave leave = page_menu(run, page);
    run.toolkit().clear_row(22);
    // Runs for Quit as well as for Forward and Back: the page is local to this turn, and its edits
    // would be lost otherwise.
    if (!run.journal(page)) return;
    switch (leave) {
      case Leave::forward:
        at = page_after(*at, bounds, counts);
        break;
      case Leave::back:
        // Going back looks at the current table, while going forward uses the counts taken before
        // the loop.
        at = page_before(*at, bounds, run.session().table);
        break;
      case Leave::quit:
        at.reset();
        break;
    }
  }
}

}  // namespace vocato::entry
