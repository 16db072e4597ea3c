#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/entry_rows.h"
#include "history/entry_session.h"
#include "history/person_file_set.h"
#include "records/history_record.h"
#include "records/screen_definitions.h"
#include "records/test_support/test_drive.h"

namespace vocato::history::testing {

// The shipped form definitions (CVFORMS.SCN of the build).
const records::ScreenDefinitions& shipped_forms();
// The key fields of a section's form in them.
std::vector<GroupKind> form_key_fields(int section);

// A history record of the person: key (type, sort value bytes, part) and
// spaces elsewhere.
records::HistoryRecord history_record(const records::PersonCode& person, std::uint8_t type,
                                      records::SortBytes sort_bytes, std::uint8_t part);

// One group of a history as the forms journal it.
struct HistoryGroup {
  int section = 0;
  int occurrence = 0;  // the page it stands on
  records::HistoryRecord record;
};

// The largest history the forms hold as the forms journal it, page by page:
// 207 groups, every page of every section full and every skill field filled
// (codes 1 to 40 in turn), keys by the sort-value rules, dates on both sides
// of 2000. Each section's groups come in the order its pages show them.
// (records::test::largest_history files records directly, for readers.)
std::vector<HistoryGroup> largest_history_groups(const records::PersonCode& person);

// A person LEE on drive B of a scratch drive, with a new person's header,
// its files open and an entry session started on them.
class HistoryFixture {
 public:
  HistoryFixture();

  records::testing::TestDrive& drive() { return drive_; }
  PersonFileSet& files() { return files_; }
  EntrySession& session() { return session_; }
  const records::PersonCode& person() const { return person_; }

  // Starts a new entry session: the header read again, an empty table and
  // journal, as the first menu leaves them.
  void start_session();
  // Loads the stored rows of `section` into the table, as a section run does.
  void load_section(int section);
  // The bytes of the person's file with this extension ("OMN") or of TEMP.DAT.
  std::vector<std::uint8_t> bytes_of(const std::string& name) const;
  bool exists(const std::string& name) const;
  // Journals every group as a new one and sorts and renumbers the table.
  void journal_inserts(const std::vector<HistoryGroup>& groups);

 private:
  records::testing::TestDrive drive_;
  records::PersonCode person_;
  PersonFileSet files_;
  EntrySession session_;
};

}  // namespace vocato::history::testing
