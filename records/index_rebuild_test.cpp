/*
 * Tests the check, the rebuild and the mending of an index on files held in memory. They share a
 * small history of four records and the list of entries its index should hold. Most cases write
 * that list out, whole or damaged, and expect the check to accept or refuse it; the others read an
 * index back as a list and compare it with the expected one. The last test covers the wording of
 * the message.
 */
#include "records/index_rebuild.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "records/history_record.h"
#include "records/index_entry.h"
#include "records/record_types.h"

namespace vocato::records {
namespace {

using platform::RecordFile;

const PersonCode lee = person_code_from("LEE A");

// All keys belong to the same person, so their order is decided by type, then sort value and part.
RecordKey key_of(std::uint8_t type, std::uint16_t sort_value, std::uint8_t part = 1) {
  RecordKey key(lee, type, {}, part);
  key.set_sort_value(sort_value);
  return key;
}

// A history of four records filed out of key order, the third deleted.
RecordFile history_file() {
  RecordFile history = RecordFile::in_memory(HistoryRecord::size);
  // Types 50, 40, 99 and 20 become records 1 to 4. Sorted by key they run 20, 40, 50, 99, which
  // gives the record numbers 4, 2, 1, 3.
  const RecordKey keys[] = {key_of(50, 0), key_of(40, 9000), key_of(99, 8000), key_of(20, 9500)};
  long number = 0;
  for (const RecordKey& key : keys) {
    HistoryRecord record;
    record.set_key(key);
    record.write_to(history, ++number);
  }
  return history;
}

// The defaulted comparison lets whole lists of entries be compared in one expectation.
struct Entry {
  RecordKey key;
  std::int16_t record;
  friend bool operator==(const Entry&, const Entry&) = default;
};
// An entry as type/sort value/part -> record number, for failure messages.
std::ostream& operator<<(std::ostream& out, const Entry& e) {
  return out << int{e.key.record_type()} << "/" << e.key.sort_value() << "/"
             << int{e.key.part_number()} << "->" << e.record;
}

// The index a Save leaves for history_file(): sorted by key.
std::vector<Entry> saved_entries() {
  return {{key_of(20, 9500), 4}, {key_of(40, 9000), 2}, {key_of(50, 0), 1}, {key_of(99, 8000), 3}};
}

// Entries are written just as given, neither sorted nor checked, so that faulty indexes can be
// made as well.
RecordFile index_file(const std::vector<Entry>& entries) {
  RecordFile index = RecordFile::in_memory(IndexEntry::size);
  long position = 0;
  for (const Entry& e : entries) IndexEntry(e.key, e.record).write_to(index, ++position);
  return index;
}

// Reads to the end of the file instead of stopping at an end marker, so surplus entries would show
// up in a comparison.
std::vector<Entry> entries_of(const RecordFile& index) {
  std::vector<Entry> entries;
  IndexEntry entry;
  for (long p = 1; p <= index.record_count(); ++p) {
    entry.read_from(index, p);
    entries.push_back({entry.key(), entry.record_number()});
  }
  return entries;
}

TEST(IndexCheck, AnIndexAsTheSaveLeavesItMatches) {
  const RecordFile history = history_file();
  EXPECT_TRUE(index_matches_history(index_file(saved_entries()), history));
  // Blank entries after the end marker are as good as the file's end.
  std::vector<Entry> with_marker = saved_entries();
  with_marker.push_back({RecordKey(), 0});
  with_marker.push_back({RecordKey(), 0});
  EXPECT_TRUE(index_matches_history(index_file(with_marker), history));
  // With an empty history there are no keyed records, so an index without entries is complete.
  EXPECT_TRUE(index_matches_history(index_file({}), RecordFile::in_memory(HistoryRecord::size)));
}

TEST(IndexCheck, AnIndexThatDisagreesWithTheHistoryIsFound) {
  struct Case {
    const char* what;
    std::function<void(std::vector<Entry>&)> change;
  };
  // Each change aims at one rule and leaves the others intact where it can. Key 40/9001 still
  // sorts between its neighbours, so only the comparison with record 2 can refuse it, and record 5
  // is the first number past the four in the history.
  const Case cases[] = {
      {"missing", [](auto& e) { e.clear(); }},
      {"cut at a whole entry", [](auto& e) { e.pop_back(); }},
      {"an entry's key is not its record's", [](auto& e) { e[1].key = key_of(40, 9001); }},
      {"a record number past the history", [](auto& e) { e[3].record = 5; }},
      {"record number 0", [](auto& e) { e[0].record = 0; }},
      {"a record listed twice", [](auto& e) { e[3] = e[2]; }},
      {"out of order", [](auto& e) { std::swap(e[0], e[1]); }},
      {"an entry after the end marker",
       [](auto& e) {
         // The blank goes in front of the fourth entry, so all four records are still listed
         // correctly but the last one stands behind the end marker.
         e.insert(e.begin() + 3, Entry{RecordKey(), 0});
       }},
      {"a blank first entry",
       [](auto& e) {
         e.insert(e.begin(), Entry{RecordKey(), 0});
       }},
      {"an entry more",
       [](auto& e) {
         // Repeating the last entry keeps the keys in order, so it is the second use of record 3
         // that gives it away.
         e.push_back({key_of(99, 8000), 3});
       }},
  };
  const RecordFile history = history_file();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from a fresh copy, so damage does not add up.
    std::vector<Entry> entries = saved_entries();
    c.change(entries);
    EXPECT_FALSE(index_matches_history(index_file(entries), history));
  }
}

TEST(IndexCheck, AnIndexCutInsideAnEntryOrOfRandomBytesDisagrees) {
  const RecordFile history = history_file();
  std::vector<std::uint8_t> bytes = index_file(saved_entries()).contents();
  // Four entries of 16 bytes make 64; cutting 5 leaves 59, which is not a whole number of entries.
  bytes.resize(bytes.size() - 5);
  EXPECT_FALSE(index_matches_history(RecordFile::in_memory(IndexEntry::size, bytes), history));
  // The 64 bytes form four whole entries, so the length passes and the content has to be refused.
  // Bytes 15 and 16 come out as 17 and 54, a record number far beyond 4.
  std::vector<std::uint8_t> noise(64);
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 37 + 11);
  EXPECT_FALSE(index_matches_history(RecordFile::in_memory(IndexEntry::size, noise), history));
}

TEST(IndexRebuild, TheRebuiltIndexIsTheOneTheSaveLeaves) {
  const RecordFile history = history_file();
  const RecordFile rebuilt = index_rebuilt_from(history);
  EXPECT_EQ(entries_of(rebuilt), saved_entries());
  EXPECT_TRUE(index_matches_history(rebuilt, history));
}

TEST(IndexRebuild, ARecordWithABlankKeyIsLeftOut) {
  RecordFile history = history_file();
  HistoryRecord blank;
  blank.set_key(RecordKey());
  // This overwrites record 2, the one with key 40/9000. The other records keep their numbers in
  // the rebuilt index, and the check must leave out the blank record as well to agree.
  blank.write_to(history, 2);
  const RecordFile rebuilt = index_rebuilt_from(history);
  const std::vector<Entry> expected = {
      {key_of(20, 9500), 4}, {key_of(50, 0), 1}, {key_of(99, 8000), 3}};
  EXPECT_EQ(entries_of(rebuilt), expected);
  EXPECT_TRUE(index_matches_history(rebuilt, history));
}

TEST(IndexMend, OnlyAnIndexThatDisagreesIsReplaced) {
  const RecordFile history = history_file();
  RecordFile whole = index_file(saved_entries());
  EXPECT_FALSE(mend_person_index(whole, history));
  EXPECT_EQ(entries_of(whole), saved_entries());

  // One correct entry out of four: nothing in it is wrong, but three records are not listed.
  RecordFile cut = index_file({saved_entries()[0]});
  EXPECT_TRUE(mend_person_index(cut, history));
  EXPECT_EQ(entries_of(cut), saved_entries());

  // A default-made file is closed, which is how a missing index arrives here.
  RecordFile missing;
  EXPECT_TRUE(mend_person_index(missing, history));
  EXPECT_EQ(entries_of(missing), saved_entries());

  // A missing index is damage even beside an empty history; without a
  // history there is nothing to rebuild from.
  RecordFile no_index;
  EXPECT_TRUE(mend_person_index(no_index, RecordFile::in_memory(HistoryRecord::size)));
  EXPECT_TRUE(no_index.is_open());
  RecordFile left_alone;
  // The closed history is noticed before the index is looked at, so the index stays closed.
  EXPECT_FALSE(mend_person_index(left_alone, RecordFile()));
  EXPECT_FALSE(left_alone.is_open());
}

TEST(IndexMend, TheMessageNamesTheDriveAndThePerson) {
  EXPECT_EQ(index_rebuilt_message('B', "SMITH"),
            "B:SMITH.OKY was damaged and has been rebuilt from B:SMITH.OMN.");
}

}  // namespace
}  // namespace vocato::records
