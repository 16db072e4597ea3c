#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/help_text.h"
#include "common/printing.h"
#include "common/program.h"
#include "entry/form_field_editor.h"
#include "entry/page_printout.h"
#include "history/entry_rows.h"
#include "history/entry_session.h"
#include "history/page_order.h"
#include "history/page_state.h"
#include "history/person_file_set.h"
#include "history/session_save.h"
#include "history/skill_files.h"
#include "records/person_files.h"
#include "records/screen_definitions.h"

namespace vocato::entry {

// What data entry works with for the length of its run: the forms, the
// person's files and skill files, the entry session of the choice in the
// first menu, and the printout's counters. The pages of a section run are
// loaded, drawn, edited and journalled through it.
class EntryRun {
 public:
  EntryRun(ProgramContext& ctx, records::ScreenDefinitions forms);
  EntryRun(const EntryRun&) = delete;
  EntryRun& operator=(const EntryRun&) = delete;

  ProgramContext& ctx() { return ctx_; }
  Toolkit& toolkit() { return ctx_.toolkit; }
  const records::ScreenDefinitions& forms() const { return forms_; }
  history::PersonFileSet& files() { return files_; }
  history::SkillFiles& skills() { return *skills_; }
  history::EntrySession& session() { return session_; }
  const std::string& person_name() const { return ctx_.session.person_name; }

  // The items of the section list (18), the first menu (20) or the
  // Save/Abort menu (21), from the forms; a file without them gives the
  // items the system was made with.
  std::vector<std::string> menu_items(int section) const;
  // The data-entry help file (ADDHELP.DOC), when it could be opened.
  const HelpTextFile* help() const { return help_ ? &*help_ : nullptr; }
  // Shows help page `page` and waits for a key; the caller redraws.
  void show_help_page(int page);

  // The key fields of every section's form, for loading and saving.
  history::SectionKeyFields key_fields() const;
  // A section's page count by its form; the demographics have one page.
  int page_count(int section) const;
  history::PageCounts page_counts() const;

  // Starts a new entry session from the header on disk, as every choice of
  // the first menu does.
  void begin_session();
  // Whether the person's history file holds any record.
  bool has_history();

  // Loads a section's stored entries into the table, once per session. A
  // history too large for the table is said so on row 23.
  void load_section(int section);
  // A page with its values: the demographics from the header, any other
  // page from the table's entries of that page.
  history::PageState load_page(history::PagePosition at);
  // Draws the page's form and shows its values.
  void draw_page(const history::PageState& page);
  // The keys of the form with its F1 help.
  FormKeys form_keys(const history::PageState& page);
  void edit(history::PageState& page);
  // Prints the page; false when the user left at the Exit prompt.
  bool print(const history::PageState& page, PrintScope scope);
  // Where the printed pages went, on the prompt row until the next key.
  void show_where_pages_went();

  // Journals the page the user leaves: the demographics go into the header,
  // any other page into the journal, and when the key of a position's page
  // was rebuilt the other page of the position follows under the new key.
  // Then the table is sorted and renumbered. False when the journal could
  // not be written (the message has been shown).
  bool journal(const history::PageState& page);
  // Journals one page as it stands, without its companion and without
  // sorting the table (ending the present position journals several).
  history::PageJournalled journal_as_is(const history::PageState& page);

 private:
  std::optional<records::HistoryRecord> record_of(const records::EntryRow& row);
  // Says once in the run that a person's file is damaged; what can be read
  // of it is still shown.
  void report_damaged(records::PersonFile file);
  // Says `message` about `file` unless something was said about it already.
  void report_once(records::PersonFile file, const std::string& message);
  // Says which of the files was cut short or written over.
  void check_file_sizes();

  ProgramContext& ctx_;
  records::ScreenDefinitions forms_;
  history::PersonFileSet files_;
  std::unique_ptr<history::SkillFiles> skills_;
  std::optional<HelpTextFile> help_;
  history::EntrySession session_;
  PrintCounters print_counters_;
  std::set<records::PersonFile> reported_damaged_;
  GuardedPrinter printer_;
};

// The message of a journal step that failed with error `error_number`:
// "TEMP.DAT could not be written: " and the cause, ending with a full stop.
std::string journal_failure_text(int error_number);

}  // namespace vocato::entry
