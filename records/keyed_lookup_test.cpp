/*
 * Checks the keyed lookups against small files whose answers can be worked out by hand. The
 * fixtures write entries in just the order a test gives, and each test compares the lookup's
 * result with the expected record number, position or skill code. Order is part of many cases,
 * since the halving search relies on it while the short scan, the free-slot search and the
 * first/next walk do not. The resuming scan and the loaded index are instead compared with the
 * plain file functions, which serve as their reference.
 */
#include "records/keyed_lookup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "records/catalog_slot.h"
#include "records/index_entry.h"
#include "records/index_sort.h"
#include "records/person_files.h"
#include "records/record_types.h"
#include "records/skill_files.h"
#include "records/skill_record.h"
#include "records/test_support/test_drive.h"

namespace vocato::records {
namespace {

using platform::OpenMode;
using platform::RecordFile;

const PersonCode ann = person_code_from("LEE A");
const PersonCode bob = person_code_from("ROSS B");

// The key starts with an empty sort field, which set_sort_value then fills from the number, so
// tests can write sort values as plain integers. `part` tells apart keys that agree in everything
// else.
RecordKey key_of(const PersonCode& person, std::uint8_t type, std::uint16_t sort_value,
                 std::uint8_t part = 1) {
  RecordKey key(person, type, {}, part);
  key.set_sort_value(sort_value);
  return key;
}

// One index entry to write. Its position is not stored here: it is the entry's place in the list,
// so record and position can be made to differ.
struct Entry {
  RecordKey key;
  std::int16_t record;
};

class PersonIndexTest : public ::testing::Test {
 protected:
  // Rebuilds the one .OKY file and returns the member itself, so a reference kept from an earlier
  // call sees the new entries. Tests that call this in a loop need the old records gone: a
  // leftover second entry would turn the expected count of 1 for a lone blank record into 2.
  RecordFile& index(const std::vector<Entry>& entries) {
    oky_.close();
    oky_ = open_person_file(drive_.drives(), 'B', "LEE", PersonFile::index, OpenMode::output);
    long position = 0;
    for (const Entry& e : entries) IndexEntry(e.key, e.record).write_to(oky_, ++position);
    return oky_;
  }

  // Declared before the file so that it is destroyed after it; the file lives on this drive.
  testing::TestDrive drive_;
  RecordFile oky_;
};

TEST_F(PersonIndexTest, EmptyIndex) {
  RecordFile& oky = index({});
  EXPECT_EQ(count_records(oky, LookupFile::person_index), 0);
  // With no entries the first position past the end is 1, and a new record takes its position as
  // its number.
  EXPECT_EQ(find_free_slot(oky), (IndexHit{1, 1}));
  EXPECT_FALSE(find_key(oky, 0, key_of(ann, 40, 1)).found());
  EXPECT_FALSE(find_first(oky, 0, ann, 40).found());
}

TEST_F(PersonIndexTest, CountStopsAtTheEndMarkerButAlwaysCountsRecordOne) {
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    long count;
  };
  // With record 1 blank, counting still goes on: record 1 counts regardless, record 2 has a key,
  // and the blank record 3 stops it at 2. In the case before it, the live entry at position 4 lies
  // behind the marker and is not counted.
  const Case cases[] = {
      {"three entries",
       {{key_of(ann, 20, 1), 1}, {key_of(ann, 40, 1), 2}, {key_of(ann, 40, 2), 3}},
       3},
      {"end marker at 3",
       {{key_of(ann, 20, 1), 1},
        {key_of(ann, 40, 1), 2},
        {RecordKey(), 0},
        {key_of(ann, 40, 2), 3}},
       2},
      {"record 1 blank", {{RecordKey(), 0}, {key_of(ann, 40, 1), 2}, {RecordKey(), 0}}, 2},
      {"only a blank record 1", {{RecordKey(), 0}}, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(count_records(index(c.entries), LookupFile::person_index), c.count) << c.what;
  }
}

TEST_F(PersonIndexTest, UpToThreeEntriesAreScannedOneByOneSoOrderDoesNotMatter) {
  // Deliberately unsorted: a halving search would miss some of these.
  const std::vector<Entry> entries{
      {key_of(ann, 74, 5), 3}, {key_of(ann, 20, 9), 1}, {key_of(ann, 40, 7), 2}};
  RecordFile& oky = index(entries);
  for (long n = 1; n <= 3; ++n) {
    // The file holds all three entries throughout and only n changes, so a key at p > n shows that
    // the search is bounded by n and not by the file's length.
    for (long p = 1; p <= 3; ++p) {
      const IndexHit hit = find_key(oky, n, entries[static_cast<std::size_t>(p - 1)].key);
      if (p <= n) {
        EXPECT_EQ(hit, (IndexHit{entries[static_cast<std::size_t>(p - 1)].record, p}))
            << n << " " << p;
      } else {
        EXPECT_FALSE(hit.found()) << "entry past n=" << n;
      }
    }
  }
}

TEST_F(PersonIndexTest, FourOrMoreEntriesUseTheHalvingSearch) {
  // Sorted: every key is found, keys between or outside them are not.
  for (long n = 4; n <= 40; ++n) {
    std::vector<Entry> sorted;
    for (long p = 1; p <= n; ++p) {
      // Records run against the positions, so a mix-up of the two shows: for n = 4, positions 1 to
      // 4 hold records 4, 3, 2, 1. The gaps of 10 between sort values leave room for keys that are
      // absent.
      sorted.push_back({key_of(ann, 40, static_cast<std::uint16_t>(10 * p)),
                        static_cast<std::int16_t>(n + 1 - p)});
    }
    RecordFile& oky = index(sorted);
    for (long p = 1; p <= n; ++p) {
      const Entry& e = sorted[static_cast<std::size_t>(p - 1)];
      EXPECT_EQ(find_key(oky, n, e.key), (IndexHit{e.record, p})) << "n=" << n << " p=" << p;
      // 10 * p + 5 falls just after position p, and for p = n past the last key: with n = 4 the
      // misses are 15, 25, 35 and 45. The 5 tried after this loop lies before the first key.
      EXPECT_FALSE(
          find_key(oky, n, key_of(ann, 40, static_cast<std::uint16_t>(10 * p + 5))).found());
    }
    EXPECT_FALSE(find_key(oky, n, key_of(ann, 40, 5)).found());
  }

  // Reversed, four entries: the probes go 2, then 1 or 4, so only the entry
  // at position 2 can be found.
  RecordFile& reversed = index({{key_of(ann, 40, 40), 1},
                                {key_of(ann, 40, 30), 2},
                                {key_of(ann, 40, 20), 3},
                                {key_of(ann, 40, 10), 4}});
  // 40 is above the 30 at position 2, so the search moves up to position 4, finds 10 there and
  // ends without looking at position 1. 20 and 10 are below 30, so they lead to position 1, which
  // holds 40.
  EXPECT_FALSE(find_key(reversed, 4, key_of(ann, 40, 40)).found());
  EXPECT_EQ(find_key(reversed, 4, key_of(ann, 40, 30)), (IndexHit{2, 2}));
  EXPECT_FALSE(find_key(reversed, 4, key_of(ann, 40, 20)).found());
  EXPECT_FALSE(find_key(reversed, 4, key_of(ann, 40, 10)).found());
}

TEST_F(PersonIndexTest, FreeSlotReusesTheFirstDeletedEntryElseTheEnd) {
  struct Case {
    const char* what;
    std::vector<Entry> entries;
    IndexHit slot;
  };
  // Slots are written record first, then position. In the second case the first deleted entry
  // stands at position 2 and names record 1, hence {1, 2}. In the third the end marker at 2 is met
  // first, so the deleted entry behind it is not offered.
  const Case cases[] = {
      {"no deleted entry", {{key_of(ann, 20, 1), 1}, {key_of(ann, 40, 1), 2}}, {3, 3}},
      {"deleted entries",
       {{key_of(ann, 20, 1), 3}, {key_of(ann, 99, 1), 1}, {key_of(ann, 99, 2), 2}},
       {1, 2}},
      {"end marker before a deleted entry",
       {{key_of(ann, 20, 1), 1}, {RecordKey(), 0}, {key_of(ann, 99, 1), 3}},
       {2, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(find_free_slot(index(c.entries)), c.slot) << c.what;
}

TEST_F(PersonIndexTest, AfterOnlyDeletionsTheNextInsertReusesARecord) {
  RecordFile& oky =
      index({{key_of(ann, 40, 30), 1}, {key_of(ann, 40, 20), 2}, {key_of(ann, 40, 10), 3}});
  // Delete the record filed at position 2 the way a save does: same key, type 99.
  IndexEntry entry;
  entry.read_from(oky, 2);
  RecordKey deleted = entry.key();
  deleted.set_record_type(record_type::deleted);
  // The record number must stay in the deleted entry, as it is what lets a later insert reuse that
  // record.
  IndexEntry(deleted, entry.record_number()).write_to(oky, 2);
  // Type 99 sorts behind type 40, so the order becomes sort values 10, 30, then the deleted entry.
  // It moves from position 2 to 3 and keeps record 2, which gives the slot {2, 3}.
  sort_index(oky, 3);
  EXPECT_EQ(find_free_slot(oky), (IndexHit{2, 3}));
  EXPECT_EQ(oky.record_count(), 3);
}

// A scan that resumes must give what a fresh scan gives after any writes:
// live, deleted and end-marker entries written before, at and after the
// slot, and deleted entries naming records past the index's end, which
// become free once the index grows to them.
TEST(FreeSlotScan, GivesWhatAFreshScanGivesAfterEveryWrite) {
  RecordFile oky = RecordFile::in_memory(IndexEntry::size);
  // None of the three deleted entries is free at first: records 40 and 9 lie past the six entries,
  // and record 0 would read as nothing found. The first slot is therefore position 7, and position
  // 5 becomes free once the index has grown to 9 entries.
  const std::vector<Entry> start = {{key_of(ann, 20, 1), 1}, {key_of(ann, 99, 1), 40},
                                    {key_of(ann, 40, 1), 2}, {key_of(ann, 99, 2), 0},
                                    {key_of(ann, 99, 3), 9}, {key_of(ann, 54, 1), 3}};
  long position = 0;
  for (const Entry& e : start) IndexEntry(e.key, e.record).write_to(oky, ++position);
  FreeSlotScan scan;
  std::uint32_t random = 12345;
  // Gives 0 to below - 1 from a fixed seed, so a failing step can be repeated. The unsigned
  // product wraps by definition, and the upper 16 bits are used because the low bits of such a
  // generator repeat quickly.
  const auto next_random = [&random](std::uint32_t below) {
    random = random * 1103515245u + 12345u;
    return (random >> 16) % below;
  };
  for (int step = 0; step < 400; ++step) {
    const IndexHit slot = scan.next(oky);
    ASSERT_EQ(slot, find_free_slot(oky)) << "step " << step;
    ASSERT_TRUE(slot.found());
    // Mostly at the slot, as an insert writes; sometimes anywhere before it.
    const long at =
        next_random(4) == 0
            ? 1 + static_cast<long>(next_random(static_cast<std::uint32_t>(slot.position)))
            : slot.position;
    // 0 to 59 covers record 0, records inside the index and records it has yet to grow to.
    const auto record = static_cast<std::int16_t>(next_random(60));
    const std::uint32_t kind = next_random(8);
    // Of eight kinds, one writes an end marker, two a deleted entry and five a live one, so the
    // index keeps growing while slots also open up before its end.
    const RecordKey key = kind == 0   ? RecordKey()
                          : kind <= 2 ? key_of(ann, 99, static_cast<std::uint16_t>(step))
                                      : key_of(bob, 40, static_cast<std::uint16_t>(step));
    IndexEntry(key, record).write_to(oky, at);
    // Without this report the scan would miss a slot opened before its resume point: if it stands
    // at 7 and a deleted entry is written at 2, written(2) takes it back to 2.
    scan.written(at);
  }
}

TEST_F(PersonIndexTest, FirstAndNextWalkOnePersonAndType) {
  RecordFile& oky = index({{key_of(ann, 20, 5), 6},
                           {key_of(ann, 40, 1, 1), 2},
                           {key_of(ann, 40, 1, 2), 5},
                           {key_of(ann, 40, 2, 1), 1},
                           {key_of(ann, 54, 1), 4},
                           {key_of(bob, 40, 1), 3}});
  const long n = count_records(oky, LookupFile::person_index);
  ASSERT_EQ(n, 6);

  std::vector<IndexHit> walk;
  // The walk goes on from the hit's position, not its record. After {5, 3}, passing 5 would skip
  // position 4 and lose record 1.
  for (IndexHit hit = find_first(oky, n, ann, 40); hit.found();
       hit = find_next(oky, n, ann, 40, hit.position)) {
    walk.push_back(hit);
  }
  EXPECT_EQ(walk, (std::vector<IndexHit>{{2, 2}, {5, 3}, {1, 4}}));
  EXPECT_EQ(find_first(oky, n, bob, 40), (IndexHit{3, 6}));
  EXPECT_FALSE(find_first(oky, n, bob, 20).found());
  // Positions past n are not searched.
  EXPECT_FALSE(find_first(oky, 5, bob, 40).found());
  // Position 5 holds the only entry of type 54, so nothing after it matches.
  EXPECT_FALSE(find_next(oky, n, ann, 54, 5).found());
}

TEST_F(PersonIndexTest, ALoadedIndexWalksAsTheFileDoes) {
  // Out of order, with entries pointing nowhere and a torn count.
  RecordFile& oky = index({{key_of(ann, 40, 2), 3},
                           {key_of(ann, 40, 1), 0},
                           {key_of(bob, 40, 1), 1},
                           {key_of(ann, 40, 1, 2), 7},
                           {key_of(ann, 20, 1), 2},
                           {key_of(ann, 40, 3), 5},
                           {key_of(ann, 40, 4), -3}});
  // Takes the two steps as callables so that the file and the loaded index go through the same
  // loop. The loop stops at the first hit with record 0.
  const auto walk = [](auto first, auto next) {
    std::vector<IndexHit> hits;
    for (IndexHit hit = first(); hit.found(); hit = next(hit.position)) hits.push_back(hit);
    return hits;
  };
  // The bounds cover no entries, part of the index, all seven, and more than the file holds.
  for (const long n : {0L, 3L, 7L, 40L}) {
    const PersonIndex loaded(oky, n);
    for (const auto& walked :
         {std::pair{ann, std::uint8_t{40}}, std::pair{bob, std::uint8_t{40}},
          std::pair{ann, std::uint8_t{20}}, std::pair{bob, std::uint8_t{54}}}) {
      const PersonCode& person = walked.first;
      const std::uint8_t type = walked.second;
      const auto from_file = walk([&] { return find_first(oky, n, person, type); },
                                  [&](long at) { return find_next(oky, n, person, type, at); });
      const auto from_memory = walk([&] { return loaded.find_first(person, type); },
                                    [&](long at) { return loaded.find_next(person, type, at); });
      EXPECT_EQ(from_memory, from_file) << "n " << n << ", type " << int{type};
    }
  }
  EXPECT_EQ(PersonIndex(oky, 7).find_first(ann, 40), (IndexHit{3, 1}));
  // After position 1 come record 0 at position 2 and the other person at 3, so the next hit is at
  // 4. Handing out record 0 would look like the end of the walk and hide the later entries.
  EXPECT_EQ(PersonIndex(oky, 7).find_next(ann, 40, 1), (IndexHit{7, 4}))
      << "record 0 is passed over";
}

// Builds the skill table and its index separately, so a test can give the index any order,
// including one the search cannot work with.
class SkillFilesTest : public ::testing::Test {
 protected:
  // TMP.SKL: the sorted names, then ten user-catalog records (free ones blank).
  RecordFile& skill_table(const std::vector<std::string>& sorted,
                          const std::vector<std::string>& user) {
    tmp_.close();
    tmp_ = drive_.drives().open(skill_table_file_name('B'), skill_record_length, OpenMode::output);
    long r = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      // Codes follow the list from 101 on, so an expected code tells which sorted name was hit:
      // 103 is the third.
      SkillRecord(static_cast<std::int16_t>(101 + i), sorted[i]).write_to(tmp_, ++r);
    }
    for (int k = 1; k <= user_catalog_size; ++k) {
      const std::size_t at = static_cast<std::size_t>(k - 1);
      // The tail gets its full number of records even when fewer names are given, since the
      // table's sorted part is told from its tail by that fixed size.
      SkillRecord(user_skill_code(k), at < user.size() ? user[at] : "").write_to(tmp_, ++r);
    }
    return tmp_;
  }

  RecordFile& skill_index(const std::vector<SkillIndexEntry>& entries) {
    tbl_.close();
    tbl_ = drive_.drives().open(skill_index_file_name('B'), skill_index_record_length,
                                OpenMode::output);
    long r = 0;
    for (const SkillIndexEntry& e : entries) e.write_to(tbl_, ++r);
    return tbl_;
  }

  testing::TestDrive drive_;
  RecordFile tmp_;
  RecordFile tbl_;
};

TEST_F(SkillFilesTest, SkillIndexIsSearchedInDecimalTextOrder) {
  // Codes 9, 10 and 32001 as the build orders them: " 10" < " 32001" < " 9".
  RecordFile& three = skill_index({{10, 2}, {32001, 3}, {9, 1}});
  // The result is the position stored in the entry, not the entry's own place: code 9 stands third
  // in this index but points to table record 1.
  EXPECT_EQ(find_key(three, 3, 9), 1);
  EXPECT_EQ(find_key(three, 3, 10), 2);
  EXPECT_EQ(find_key(three, 3, 32001), 3);
  EXPECT_EQ(find_key(three, 3, 1), 0);

  // Seven entries, halving search: blanks sort before the minus sign.
  const std::vector<SkillIndexEntry> text_order{{10, 1}, {1000, 2}, {300, 3}, {32001, 4},
                                                {4, 5},  {9, 6},    {-5, 7}};
  RecordFile& seven = skill_index(text_order);
  for (const SkillIndexEntry& e : text_order) {
    EXPECT_EQ(find_key(seven, 7, e.code()), e.table_position()) << e.code();
  }
  EXPECT_EQ(find_key(seven, 7, 5), 0);
  EXPECT_EQ(find_key(seven, 7, 0), 0);

  // In numeric order the same codes are not all found: the order is the format.
  RecordFile& numeric =
      skill_index({{-5, 7}, {4, 5}, {9, 6}, {10, 1}, {300, 3}, {1000, 2}, {32001, 4}});
  // As text, 10 sorts before the 4 and 9 that precede it here, so a probe of either sends the
  // search away from position 4, where 10 stands.
  EXPECT_EQ(find_key(numeric, 7, 10), 0);
}

TEST_F(SkillFilesTest, SkillTableSearchIncludesTheUserTailUnlessSkipped) {
  RecordFile& tmp = skill_table({"ACCOUNTING", "BUDGETING", "FILING", "TYPING", "WELDING"},
                                {"", "", "BEEKEEPING", "", "", "", "", "", "", "TYPING"});
  // n must count the sorted names only; the tail is taken to begin at n + 1, here record 6 of 15.
  const long n = catalog_skill_count(tmp);
  ASSERT_EQ(n, 5);
  struct Case {
    std::string name;
    bool skip_user_tail;
    std::int16_t code;
  };
  const Case cases[] = {
      {"ACCOUNTING", false, 101},
      {"WELDING", true, 105},
      {"FILING              ", false, 103},  // already padded
      {"BEEKEEPING", false, 32003},          // found in the tail
      {"BEEKEEPING", true, 0},               // the duplicate test of the catalog editor
      {"TYPING", false, 104},                // the sorted part comes first
      {"typing", false, 0},                  // the caller upper-cases
      {"", false, 32001},  // blanks match a free slot: callers test for them first
      {"", true, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(find_key(tmp, n, c.name, {.skip_user_tail = c.skip_user_tail}), c.code)
        << c.name << (c.skip_user_tail ? " skipping the tail" : "");
  }
}

TEST_F(SkillFilesTest, CountsOfTheSkillFiles) {
  RecordFile& tmp = skill_table({"A", "B", "C"}, {});
  // Three names and ten free user slots make 13: a blank name is not a NUL name, so free slots
  // count.
  EXPECT_EQ(count_records(tmp, LookupFile::skill_table), 13);
  SkillRecord().write_to(tmp, 14);  // a NUL name ends the table
  SkillRecord(7, "LATER").write_to(tmp, 15);
  EXPECT_EQ(count_records(tmp, LookupFile::skill_table), 13);
  EXPECT_EQ(catalog_skill_count(tmp), 3);

  // A code of 0 is two NUL bytes and ends the index, so the entry for code 12 behind it is not
  // counted.
  RecordFile& tbl = skill_index({{10, 1}, {11, 2}, {0, 0}, {12, 3}});
  EXPECT_EQ(count_records(tbl, LookupFile::skill_index), 2);
}

}  // namespace
}  // namespace vocato::records
