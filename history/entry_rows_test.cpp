/*
 * Checks the numbering of rows and the loading of a section from a person's index. The numbering
 * cases build a table from literal rows, renumber it and compare section, position and occurrence
 * in table order. The loading tests write a twelve-entry index to a test drive and load sections
 * from it by their forms' key fields, telling the entries apart by record number.
 */
#include "history/entry_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/test_support/history_fixture.h"
#include "records/index_entry.h"
#include "records/person_files.h"
#include "records/sort_value.h"
#include "records/test_support/test_drive.h"

namespace vocato::history {
namespace {

using records::EntrySource;
using records::EntryTable;
using records::RecordKey;

const records::PersonCode lee = records::person_code_from("LEEBEXAMPL");

// The keys made here belong to one person, so they differ by type, sort value and part alone.
RecordKey key_of(std::uint8_t type, std::uint16_t sort_value, std::uint8_t part) {
  return RecordKey(lee, type, records::big_endian_sort_bytes(sort_value), part);
}

// One row to put into the table. A deleted row keeps its section but is ordered under type 99,
// which puts it behind the live rows.
struct Row {
  int section;
  std::uint8_t type;
  std::uint16_t sort_value;
  std::uint8_t part;
  bool deleted = false;
};

// What the numbering must yield for one row; order key and record number are left out of the
// comparison.
struct Numbered {
  int section;
  int position;
  int occurrence;
  friend bool operator==(const Numbered&, const Numbered&) = default;
};

// GoogleTest prints a failed comparison through this operator; without it the values would show as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Numbered& n) {
  return out << "{section " << n.section << ", position " << n.position << ", occurrence "
             << n.occurrence << "}";
}

// In the case with two full past positions, the rows sort into sections 10, 10, 11, 11, 10, 11.
// Sort value 100 takes positions 1 and 2 on page 1, section 11 starts again at position 1 but
// stays on page 1, and sort value 200 opens page 2 for both sections.
TEST(SortAndRenumber, NumbersPositionsAndPagesBySection) {
  struct Case {
    const char* what;
    std::vector<Row> rows;           // in any order
    std::vector<Numbered> expected;  // in table order
  };
  const Case cases[] = {
      {"section 3 starts a page after four rows",
       {{3, 51, 5, 1}, {3, 51, 1, 1}, {3, 51, 2, 1}, {3, 51, 4, 1}, {3, 51, 3, 1}},
       {{3, 1, 1}, {3, 2, 1}, {3, 3, 1}, {3, 4, 1}, {3, 1, 2}}},
      {"sections 4 to 6 and 13 to 15 after six, 17 after two",
       {{4, 52, 1, 1},
        {4, 52, 2, 1},
        {4, 52, 3, 1},
        {4, 52, 4, 1},
        {4, 52, 5, 1},
        {4, 52, 6, 1},
        {4, 52, 7, 1},
        {17, 90, 1, 1},
        {17, 90, 2, 1},
        {17, 90, 3, 1}},
       {{4, 1, 1},
        {4, 2, 1},
        {4, 3, 1},
        {4, 4, 1},
        {4, 5, 1},
        {4, 6, 1},
        {4, 1, 2},
        {17, 1, 1},
        {17, 2, 1},
        {17, 1, 2}}},
      {"the present position's pages never start over; types 50-59 sort first",
       {{7, 20, 9, 1}, {7, 20, 9, 2}, {8, 20, 9, 5}, {8, 20, 9, 9}, {2, 50, 0, 1}},
       {{2, 1, 1}, {7, 1, 1}, {7, 2, 1}, {8, 1, 1}, {8, 2, 1}}},
      {"each past position keeps its page number on both pages",
       {{10, 40, 100, 1},
        {10, 40, 100, 2},
        {11, 40, 100, 5},
        {11, 40, 100, 6},
        {10, 40, 200, 1},
        {11, 40, 200, 5}},
       {{10, 1, 1}, {10, 2, 1}, {11, 1, 1}, {11, 2, 1}, {10, 1, 2}, {11, 1, 2}}},
      {"a deleted past position counts on after the live ones, past other sections",
       {{10, 40, 100, 1},
        {11, 40, 100, 5},
        {12, 45, 50, 1},
        {10, 40, 300, 1, true},
        {11, 40, 300, 5, true}},
       {{10, 1, 1}, {11, 1, 1}, {12, 1, 1}, {10, 1, 2}, {11, 1, 2}}},
      {"a past position stored without some of its first page's parts is one page",
       {{10, 40, 100, 1}, {10, 40, 100, 2}, {10, 40, 200, 1}, {10, 40, 200, 4}},
       {{10, 1, 1}, {10, 2, 1}, {10, 1, 2}, {10, 2, 2}}},
      {"a second page without a first one is page 0",
       {{11, 40, 100, 5}, {11, 40, 100, 6}},
       {{11, 1, 0}, {11, 2, 0}}},
  };
  for (const Case& c : cases) {
    EntryTable table;
    for (const Row& row : c.rows) {
      const RecordKey key = key_of(row.type, row.sort_value, row.part);
      table.append({row.deleted ? records::order_key_for(99, key) : records::order_key_for(key),
                    row.section, 0, EntrySource::history, 1, 0});
    }
    sort_and_renumber(table);
    std::vector<Numbered> numbered;
    for (const records::EntryRow& row : table.rows())
      numbered.push_back({row.section, row.position, row.occurrence});
    // All cases share this assertion, so the description tells which one failed.
    EXPECT_EQ(numbered, c.expected) << c.what;
  }
}

// Holds a sorted index with one person's entries and one of somebody else, and a table that
// successive loads within a test add to.
class LoadSectionRowsTest : public ::testing::Test {
 protected:
  LoadSectionRowsTest() {
    oky_ = records::open_person_file(drive_.drives(), 'B', "LEE", records::PersonFile::index,
                                     platform::OpenMode::output);
    // This entry has type 40 and part 1 like wanted ones, so only its person code keeps it out of
    // section 10.
    const RecordKey other(records::person_code_from("ROSS"), 40, {}, 1);
    // The second number of each entry is the record it points to. It runs from 1 to 12 without
    // repeats, so a loaded row can be traced back to its entry.
    const std::vector<std::pair<RecordKey, std::int16_t>> entries{
        {key_of(20, 50, 1), 1},  {key_of(20, 50, 5), 2},  {key_of(40, 60, 1), 3},
        {key_of(40, 60, 2), 4},  {key_of(40, 60, 5), 5},  {key_of(40, 60, 9), 6},
        {key_of(40, 70, 1), 7},  {key_of(40, 70, 5), 8},  {key_of(45, 10, 1), 9},
        {key_of(45, 20, 1), 10}, {key_of(99, 60, 1), 11}, {other, 12}};
    // Entries are written from position 1 on, so this ends at 12, which is also the entry count.
    long position = 0;
    for (const auto& [key, record] : entries)
      records::IndexEntry(key, record).write_to(oky_, ++position);
    n_ = position;
  }

  std::vector<long> load(int section) {
    const std::vector<GroupKind> kinds = testing::form_key_fields(section);
    EXPECT_TRUE(load_section_rows(table_, oky_, n_, lee, section, kinds));
    // The table still holds the rows of sections loaded before, so only those of the asked section
    // are returned, in table order.
    std::vector<long> records;
    for (const records::EntryRow& row : table_.rows())
      if (row.section == section) records.push_back(row.record);
    return records;
  }

  // Declared before the file, so it is destroyed after it and the file is closed while its drive
  // still exists.
  records::testing::TestDrive drive_;
  platform::RecordFile oky_;
  long n_ = 0;
  EntryTable table_;
};

TEST_F(LoadSectionRowsTest, LoadsTheRecordsOfTheSectionsKeyFieldsOnce) {
  EXPECT_EQ(load(10), (std::vector<long>{3, 4, 7})) << "type 40, parts 1-4, this person only";
  EXPECT_EQ(load(11), (std::vector<long>{5, 6, 8}));
  EXPECT_EQ(load(12), (std::vector<long>{9, 10})) << "three key fields of one kind";
  // The three loads add 3 + 3 + 2 rows. Rows count from 1: row 4 is record 6, the last of the
  // first past position, and row 5 is record 7, which opens the second.
  EXPECT_EQ(table_.size(), 8u);
  // Rows are numbered as they are loaded: the second past position is page 2.
  EXPECT_EQ(table_.row(4).section, 11);
  EXPECT_EQ(table_.row(4).occurrence, 1);
  EXPECT_EQ(table_.row(5).section, 10);
  EXPECT_EQ(table_.row(5).occurrence, 2);
}

TEST_F(LoadSectionRowsTest, StopsWhenTheTableIsFull) {
  // Leaves room for two rows. Section 10 has three records in this index, so the third append
  // fails and the load reports false.
  for (std::size_t i = 0; i + 2 < EntryTable::capacity; ++i) table_.append({" 10", 1});
  const std::vector<GroupKind> kinds = testing::form_key_fields(10);
  EXPECT_FALSE(load_section_rows(table_, oky_, n_, lee, 10, kinds));
  EXPECT_TRUE(table_.full());
}

}  // namespace
}  // namespace vocato::history
