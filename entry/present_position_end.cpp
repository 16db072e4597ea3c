/*
 * Turns the present position into a past one by rewriting pages in the session's journal. The end
 * date is asked first, then room is made among the past positions, then the present pages are
 * journaled in their past form and emptied, and at last the table is sorted and saved. Once the
 * journal is open, a quit, an abort or a journal failure ends in abort_session. A failed save
 * keeps the journal and hands over to the Save/Abort menu.
 */
#include "entry/present_position_end.h"

#include <algorithm>
#include <set>

#include "common/line_input.h"
#include "common/prompts.h"
#include "entry/page_editor.h"
#include "entry/save_abort_menu.h"
#include "entry/section_list.h"
#include "forms/form_fields.h"
#include "history/position_fold.h"
#include "platform/platform_error.h"
#include "records/record_types.h"
#include "records/screen_definitions.h"

namespace vocato::entry {

namespace {

// The past positions that have pages: the oldest is folded into the
// Additional Past Positions when one more comes.
constexpr int folded_position = forms::past_position::pages;
namespace end_date = forms::enter_date::field;

// Counts distinct occurrences, since one position can own several rows: rows of occurrences 1, 1
// and 2 give 2. Deleted rows and second-page rows do not count. The past position section has to
// be loaded beforehand.
int past_positions(const records::EntryTable& table) {
  std::set<int> pages;
  for (const records::EntryRow& row : table.rows()) {
    if (!row.is_deleted() && row.section == records::section::past_position)
      pages.insert(row.occurrence);
  }
  return static_cast<int>(pages.size());
}

// "**** Warning ****" and the ABORT question; true when the user answers Y.
bool abort_asked(Toolkit& tk) {
  tk.print_at(15, 10, "**** Warning ****", Role::emphasis);
  tk.print_at(17, 6, "    Continuation of this process will result in dropping");
  tk.print_at(18, 6, "the last Additional Past Position entry .  You may abort");
  tk.print_at(19, 6, "this process and edit the Additional Past Position records.");
  tk.print_at(21, 10, "Would you like to ", Role::current, LineEnd::no);
  tk.print("ABORT", Role::emphasis, LineEnd::no);
  tk.print(" this process? [", Role::current, LineEnd::no);
  tk.print("Y", Role::emphasis, LineEnd::no);
  tk.print("/N] ", Role::current, LineEnd::no);
  // The prompt starts at column 10 and is 18 + 5 + 16 + 1 + 4 = 44 characters long, so the answer
  // field stands right behind it at column 54. A change to the wording has to move the field too.
  return tk.input_field(21, 54, 1, "Y\\N\\") == "Y";
}

// The "Enter Date" page and its menu; false when the user quits.
bool enter_end_date(EntryRun& run, history::PageState& date) {
  Toolkit& tk = run.toolkit();
  run.draw_page(date);
  // Items are indexed from 0 but selections count from 1, so items[1] below is Continue, which
  // comes back as selection 2.
  MenuRequest request = command_line(lettered_items({"Enter Date", "Continue", "Quit"}), 20);
  for (;;) {
    // Continue waits for both parts of the date.
    request.items[1].available = !date.is_blank(end_date::em) && !date.is_blank(end_date::ey);
    const MenuResult result = tk.lightbar_menu(request);
    request.resume = true;
    request.selection = result.selection;
    switch (result.selection) {
      case 1:
        // Edits the caller's page in place, so the date is there to read once Continue returns
        // true.
        run.edit(date);
        break;
      case 2:
        return true;
      default:
        return false;
    }
  }
}

// Folds the oldest past position (the last page) into the Additional Past Positions and
// journals both; false when the user aborts.
bool fold_oldest_position(EntryRun& run) {
  // Only this section is loaded here; the caller has already loaded both past position sections.
  run.load_section(records::section::additional_past_positions);
  const history::PageState first =
      run.load_page({records::section::past_position, folded_position});
  const history::PageState second =
      run.load_page({records::section::past_position_second_page, folded_position});
  const records::HeaderRecord& header = run.session().header;
  // The training mark is kept in the header record's slot for the position, not on its pages, so
  // it is fetched separately for the fold.
  const bool trained = header
                           .position_slot(records::HeaderRecord::slot_for(
                               records::record_type::past_position, folded_position))
                           .training_mark() == 'Y';
  const std::vector<std::string> folded = fold_position(first, second, trained);

  history::PageState additional = run.load_page({records::section::additional_past_positions, 1});
  // The first try must not drop anything and returns false when there is no room. Only after the
  // user declines to abort is it repeated with true, which lets the last entry go.
  if (!add_folded_position(additional, folded, false)) {
    if (abort_asked(run.toolkit())) return false;
    add_folded_position(additional, folded, true);
  }
  // Journaling starts after the question, so an abort there leaves none of these three pages
  // journaled. A PlatformError from here on is caught in end_present_position.
  run.journal_as_is(emptied(first));
  run.journal_as_is(emptied(second));
  run.journal_as_is(additional);
  return true;
}

}  // namespace

void end_present_position(EntryRun& run) {
  Toolkit& tk = run.toolkit();
  run.load_section(records::section::present_position);
  run.load_section(records::section::present_position_second_page);
  // Tests the first page only, and returns before the journal is opened, so there is nothing to
  // abort.
  if (!history::page_has_entries(run.session().table, {records::section::present_position, 1})) {
    tk.print_at(22, 10, "Present Position record does not exist...", Role::emphasis, LineEnd::no);
    next_key(tk, tk.keys());
    return;
  }
  run.ctx().guard.step([&] { open_journal(run.session(), run.ctx().drives()); });
  // The date page itself is not journaled; only its month and year go on into the new past
  // position.
  history::PageState date(records::section::enter_date, 1,
                          run.forms().field_list(records::section::enter_date));
  if (!enter_end_date(run, date)) {
    abort_session(run.session());
    return;
  }
  tk.print_at(23, 30, "working ...", Role::emphasis, LineEnd::no);
  // Brings the message to the screen before the loading and folding begin.
  tk.flush();
  run.load_section(records::section::past_position);
  run.load_section(records::section::past_position_second_page);
  try {
    // The fold runs only when the count has reached the last page, and its false return means that
    // the user chose to abort.
    if (past_positions(run.session().table) >= folded_position && !fold_oldest_position(run)) {
      abort_session(run.session());
      return;
    }
    // Both pages are read up front because each is used twice, first for its past form and then to
    // be emptied.
    const history::PageState first = run.load_page({records::section::present_position, 1});
    const history::PageState second =
        run.load_page({records::section::present_position_second_page, 1});
    run.journal_as_is(as_past_position(first,
                                       run.forms().field_list(records::section::past_position),
                                       date.value(end_date::em), date.value(end_date::ey)));
    run.journal_as_is(as_past_second_page(
        second, run.forms().field_list(records::section::past_position_second_page)));
    run.journal_as_is(emptied(first));
    run.journal_as_is(emptied(second));
  } catch (const platform::PlatformError& error) {
    show_refusal(tk, tk.keys(), journal_failure_text(error.number()));
    abort_session(run.session());
    return;
  }
  // Comes after the last journaled page and before the save, which is handed the session that
  // holds this table.
  history::sort_and_renumber(run.session().table);

  if (!save_changes(run)) {
    // Leaving the section list leads back to the Save/Abort menu while there are changes to save.
    // A later successful Save reports through the main menu message, not through the text below.
    if (run_save_abort_menu(run) == SaveAbortChoice::more_changes) run_section_list(run);
    return;
  }
  tk.set_normal();
  tk.clear_screen();
  tk.print_at(12, 15, "Ending Present Position Completed Successfully...", Role::emphasis);
  tk.wait_any_key(20);
}

}  // namespace vocato::entry
