/*
 * Opens one person's files for a run of data entry and carries form pages from storage to the
 * screen and back. load_section fills the session's table, load_page builds a separate page from
 * that table or from the header, drawing and editing work on that page, and journal puts it back
 * into the session. These steps share session_, which begin_session replaces, so a section has to
 * be loaded again after a new session starts. Reads go through ctx_.guard, while journal catches a
 * PlatformError itself so that it can drop a half-written session.
 */
#include "entry/entry_run.h"

#include "common/failure_cause.h"
#include "entry/form_screen.h"
#include "entry/page_editor.h"
#include "entry/page_help.h"
#include "history/page_journal.h"
#include "history/stored_values.h"
#include "platform/platform_error.h"
#include "records/help_text_record.h"
#include "records/index_rebuild.h"
#include "records/sections.h"

namespace vocato::entry {

// The order of the steps matters: the files are opened before their sizes are checked, and the
// session comes last because it is read from the open header file.
EntryRun::EntryRun(ProgramContext& ctx, records::ScreenDefinitions forms)
    : ctx_(ctx),
      forms_(std::move(forms)),
      files_(ctx.drives(), data_drive_letter(ctx.session), ctx.session.file_name),
      printer_(ctx.platform.printer, ctx.guard) {
  // skills_ is dereferenced without a check by skills(), load_page and edit, so it has to be
  // filled before any of them runs.
  ctx_.guard.step([&] {
    skills_ = std::make_unique<history::SkillFiles>(ctx_.drives(), data_drive_letter(ctx_.session),
                                                    skill_drive_letter(ctx_.session),
                                                    ctx_.session.file_name);
  });
  ctx_.guard.step([&] { files_.open(); });
  // The rebuild notice is filed under the index, so a later damage message about the index is held
  // back by report_once.
  if (files_.index_rebuilt()) {
    report_once(
        records::PersonFile::index,
        records::index_rebuilt_message(data_drive_letter(ctx_.session), ctx_.session.file_name));
  }
  check_file_sizes();
  ctx_.guard.step([&] {
    help_.emplace(HelpTextFile::open(ctx_.drives(), records::data_entry_help_file_name));
  });
  begin_session();
}

std::vector<std::string> EntryRun::menu_items(int section) const {
  std::vector<std::string> items = forms_.menu_items(section);
  if (!items.empty()) return items;
  switch (section) {
    case records::section::section_list:
      return {"All Sections",
              "Demographics",
              "High School Education",
              "Post High School",
              "Other Training",
              "Academic Awards/Accomplishments",
              "Licenses",
              "Present Position",
              "Concurrent Positions",
              "Past Positions",
              "Additional Past Positions",
              "Publications",
              "Presentations",
              "Civic/Professional Activities",
              "References",
              "Filenotes",
              "Leave the List"};
    case records::section::first_menu:
      // The order must match the Item numbers in the first menu, which count from 1: "Print All
      // Sections" stands third and is answered as print_all = 3.
      return {"Add/Update", "End Present Position", "Print All Sections", "Quit"};
    default:
      return {"Save", "Make More Changes", "Abort"};
  }
}

void EntryRun::show_help_page(int page) {
  if (help_) vocato::show_help(toolkit(), *help_, page, 1, 23);
}

// The function returned holds a pointer to this run and reads forms_ when it is called, so it must
// not outlive the run.
history::SectionKeyFields EntryRun::key_fields() const {
  return [this](int section) { return history::key_fields_of(forms_.field_list(section)); };
}

int EntryRun::page_count(int section) const {
  if (section == records::section::demographics) return 1;
  // A form whose field list counts no pages still gives 1, so callers can rely on a first page.
  return std::max(1, forms_.field_list(section).page_count());
}

history::PageCounts EntryRun::page_counts() const {
  return [this](int section) { return page_count(section); };
}

void EntryRun::begin_session() {
  // The assignment discards the previous session's table and journal; whatever was not saved from
  // them is gone.
  ctx_.guard.step([&] { session_ = history::begin_session(files_.header()); });
}

bool EntryRun::has_history() {
  // The length is taken in bytes, so even a history file holding less than one whole record counts
  // as history.
  return files_.history().length_bytes() > 0;
}

void EntryRun::load_section(int section) {
  // Demographics values come from the session's header, so there are no index entries to load for
  // them.
  if (section == records::section::demographics) return;
  bool complete = true;
  ctx_.guard.step([&] {
    complete = history::load_section(session_, files_.index(), section, key_fields()(section));
  });
  if (!complete) {
    show_refusal(toolkit(), toolkit().keys(),
                 "The history holds more entries than the forms can show; some are left out.");
  }
}

void EntryRun::report_damaged(records::PersonFile file) {
  report_once(file, records::damaged_file_message(data_drive_letter(ctx_.session),
                                                  ctx_.session.file_name, file));
}

void EntryRun::report_once(records::PersonFile file, const std::string& message) {
  // insert gives false in second when the file is already in the set. The first message about a
  // file therefore silences later ones, and starting a new session does not clear the set.
  if (!reported_damaged_.insert(file).second) return;
  show_refusal(toolkit(), toolkit().keys(), message);
}

void EntryRun::check_file_sizes() {
  using records::PersonFile;
  const std::pair<PersonFile, platform::RecordFile*> files[] = {
      {PersonFile::header, &files_.header()},
      {PersonFile::history, &files_.history()},
      {PersonFile::index, &files_.index()}};
  for (const auto& [which, file] : files) {
    if (file->is_open() && records::is_cut_short(which, *file)) report_damaged(which);
  }
}

std::optional<records::HistoryRecord> EntryRun::record_of(const records::EntryRow& row) {
  // Record numbers count from 1. With 40 records in the history file, a row that names record 0 or
  // 41 is refused here and the index is blamed, since the row took its number from there.
  if (row.source == records::EntrySource::history &&
      (row.record < 1 || row.record > files_.history().record_count())) {
    // An index entry that leads past the history file.
    report_damaged(records::PersonFile::index);
    return std::nullopt;
  }
  std::optional<records::HistoryRecord> record;
  ctx_.guard.step([&] {
    if (row.source == records::EntrySource::journal) {
      // A journal row is read from the session's own journal, so a page loaded again shows changes
      // that have not been saved yet.
      record = session_.journal.read(row.record).image();
    } else {
      records::HistoryRecord stored;
      stored.read_from(files_.history(), row.record);
      record = stored;
    }
  });
  return record;
}

// Only the table is consulted for an ordinary section, so load_section must have run for it in
// this session; otherwise its stored entries are missing from the page.
history::PageState EntryRun::load_page(history::PagePosition at) {
  history::PageState page(at.section, at.page, forms_.field_list(at.section));
  if (at.section == records::section::demographics) {
    load_header_values(page, session_.header, session_.header_extension);
  } else {
    load_group_values(
        page, session_.table, [this](const records::EntryRow& row) { return record_of(row); },
        skills_->table());
  }
  return page;
}

void EntryRun::draw_page(const history::PageState& page) {
  draw_form(toolkit(), forms_.screen_lines(page.section()), page.section(), person_name());
  // The values go on after the form because draw_form clears the screen first.
  show_values(toolkit(), page);
}

FormKeys EntryRun::form_keys(const history::PageState& page) {
  // The page is captured by reference, so F1 works with the values as they stand when the key is
  // pressed. The FormKeys returned must not outlive the page.
  const auto help = [this, &page] {
    ctx_.guard.step(
        [&] { page_help(toolkit(), toolkit().keys(), ctx_.drives(), page, person_name()); });
  };
  const auto skill_names = [this] {
    std::vector<std::string> names;
    ctx_.guard.step([&] { names = skills_->table().names_by_name(); });
    return names;
  };
  return FormKeys{toolkit(), toolkit().keys(), help, skill_names};
}

void EntryRun::edit(history::PageState& page) {
  edit_page(form_keys(page), page, *skills_);
}

bool EntryRun::print(const history::PageState& page, PrintScope scope) {
  return print_form_page(printer_, toolkit(), ctx_.platform.clock.now(),
                         ctx_.session.continuous_paper == 1, print_counters_, scope,
                         forms_.screen_lines(page.section()), page, person_name());
}

void EntryRun::show_where_pages_went() {
  vocato::show_where_pages_went(toolkit(), ctx_.platform.printer);
}

// A PlatformError passes through to the caller here, unlike in journal; a caller that uses this
// directly has to deal with a partly written journal and sort the table itself.
history::PageJournalled EntryRun::journal_as_is(const history::PageState& page) {
  if (page.section() == records::section::demographics) {
    store_demographics(session_, page.journal_view());
    return {};
  }
  const history::StoringRules rules{&skills_->table(), ctx_.platform.clock.now().year};
  return journal_page(session_, page.journal_view(), rules);
}

bool EntryRun::journal(const history::PageState& page) {
  try {
    const history::PageJournalled done = journal_as_is(page);
    if (const int other = records::companion_of(page.section());
        done.position_rekeyed && other != 0) {
      // The user may not have visited the other section in this session, so it is loaded before
      // load_page looks for its rows in the table.
      load_section(other);
      history::PageState companion = load_page({other, page.occurrence()});
      // Every filed group of the other page is filed again under the new key.
      companion.mark_filed_groups(history::ChangeMark::rekeyed);
      const history::StoringRules rules{&skills_->table(), ctx_.platform.clock.now().year};
      // Calling journal_page directly, not journal, keeps the companion from setting off a further
      // companion step back to the page just filed.
      journal_page(session_, companion.journal_view(true), rules);
    }
    // Sorting waits until both pages of a position are in the table, so the new order takes in the
    // rekeyed companion too.
    history::sort_and_renumber(session_.table);
    return true;
  } catch (const platform::PlatformError& error) {
    // The journal may now hold part of the page: the session cannot be
    // saved safely, so it ends here and the person's files stay as saved.
    show_refusal(toolkit(), toolkit().keys(),
                 journal_failure_text(error.number()) + " The changes are dropped.");
    // The abort comes first, while session_ still holds the failed journal; begin_session then
    // overwrites it. After a false result the caller's loaded sections are gone and must be loaded
    // again.
    abort_session(session_);
    begin_session();
    return false;
  }
}

// When the cause reads "the disk is full", the result is "TEMP.DAT could not be written: the disk
// is full." The full stop is added here, so journal can append a further sentence.
std::string journal_failure_text(int error_number) {
  return std::string(records::journal_file_name) +
         " could not be written: " + failure_cause(error_number) + ".";
}

}  // namespace vocato::entry
