// Record files left short or filled with garbage must never make a lookup
// crash, hand out record 0 or a record the file cannot hold, or write
// outside the file's records.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "records/index_entry.h"
#include "records/index_sort.h"
#include "records/keyed_lookup.h"
#include "records/person_files.h"
#include "records/skill_files.h"
#include "records/skill_record.h"
#include "records/test_support/test_drive.h"

namespace vocato::records {
namespace {

using platform::OpenMode;
using platform::RecordFile;

const PersonCode ann = person_code_from("LEE A");

std::vector<std::uint8_t> index_bytes(const std::vector<IndexEntry>& entries) {
  std::vector<std::uint8_t> bytes;
  for (const IndexEntry& e : entries) bytes.insert(bytes.end(), e.bytes().begin(), e.bytes().end());
  return bytes;
}

class GarbageFiles : public ::testing::Test {
 protected:
  RecordFile open(const std::string& file, std::size_t length,
                  const std::vector<std::uint8_t>& bytes) {
    drive_.put_bytes(file, bytes);
    return drive_.drives().open("B:" + file, length, OpenMode::random);
  }

  testing::TestDrive drive_;
};

TEST_F(GarbageFiles, IndexEntriesPointingNowhereAreNeverHandedOut) {
  const RecordKey k20(ann, 20, {0, 1}, 1);
  const RecordKey k40a(ann, 40, {0, 1}, 1);
  const RecordKey k40b(ann, 40, {0, 2}, 1);
  const RecordKey k40c(ann, 40, {0, 3}, 1);
  const RecordKey gone(ann, 99, {0, 1}, 1);
  RecordFile oky =
      open("LEE.OKY", 16, index_bytes({{k20, 0}, {k40a, -1}, {k40b, 30000}, {k40c, 4}, {gone, 0}}));
  const long n = count_records(oky, LookupFile::person_index);
  ASSERT_EQ(n, 5);
  for (const RecordKey& k : {k20, k40a, k40b}) EXPECT_FALSE(find_key(oky, n, k).found());
  EXPECT_EQ(find_key(oky, n, k40c), (IndexHit{4, 4}));
  // The walk passes over the bad entries to the good one.
  EXPECT_EQ(find_first(oky, n, ann, 40), (IndexHit{4, 4}));
  EXPECT_FALSE(find_next(oky, n, ann, 40, 4).found());
  // A deleted entry whose record is 0 cannot be reused: the end is used.
  EXPECT_EQ(find_free_slot(oky), (IndexHit{6, 6}));
}

TEST_F(GarbageFiles, OddLengthIndexCountsOnlyWholeEntries) {
  std::vector<std::uint8_t> bytes =
      index_bytes({{RecordKey(ann, 20, {}, 1), 1}, {RecordKey(ann, 40, {}, 1), 2}});
  bytes.insert(bytes.end(), 7, 'x');  // a torn third entry
  RecordFile oky = open("LEE.OKY", 16, bytes);
  EXPECT_EQ(count_records(oky, LookupFile::person_index), 2);
  const IndexHit slot = find_free_slot(oky);
  EXPECT_EQ(slot, (IndexHit{3, 3}));
  IndexEntry(RecordKey(ann, 40, {0, 5}, 1), static_cast<std::int16_t>(slot.record))
      .write_to(oky, slot.position);
  EXPECT_EQ(oky.length_bytes(), 48u);
}

TEST_F(GarbageFiles, SkillFilesOfNulsAndNegativePositions) {
  // A TMP.SKL of NUL names holds no skills at all.
  RecordFile tmp = open("TMP.SKL", 22, std::vector<std::uint8_t>(std::size_t{22} * 12, 0));
  EXPECT_EQ(catalog_skill_count(tmp), 0);
  EXPECT_EQ(count_records(tmp, LookupFile::skill_table), 1);
  EXPECT_EQ(find_key(tmp, 0, "WELDING"), 0);
  EXPECT_EQ(find_key(tmp, 12, "WELDING"), 0);

  // SKILL.TBL entries whose positions are negative, 0 or beyond the table.
  std::vector<std::uint8_t> tbl;
  for (const SkillIndexEntry& e :
       std::vector<SkillIndexEntry>{{10, -3}, {11, 0}, {12, 9}, {13, 2}}) {
    tbl.insert(tbl.end(), e.bytes().begin(), e.bytes().end());
  }
  RecordFile index = open("SKILL.TBL", 4, tbl);
  EXPECT_EQ(find_key(index, 4, 10), 0);
  EXPECT_EQ(find_key(index, 4, 11), 0);
  EXPECT_EQ(find_key(index, 4, 12), 0);
  EXPECT_EQ(find_key(index, 4, 13), 2);
}

TEST_F(GarbageFiles, CountsBeyondTheFile) {
  RecordFile oky = open("LEE.OKY", 16, index_bytes({{RecordKey(ann, 40, {}, 1), 1}}));
  RecordFile tbl = open("SKILL.TBL", 4, {});
  RecordFile tmp = open("TMP.SKL", 22, {});
  for (const long n : {-1L, 2L, 1000L, LONG_MAX}) {
    EXPECT_FALSE(find_key(oky, n, RecordKey(ann, 41, {}, 1)).found()) << n;
    EXPECT_FALSE(find_first(oky, n, ann, 50).found()) << n;
    EXPECT_EQ(find_key(tbl, n, 0), 0) << n;  // NUL entries past the end read as code 0
    EXPECT_EQ(find_key(tmp, n, std::string(20, '\0')), 0) << n;
    sort_index(oky, n);
  }
  EXPECT_EQ(oky.length_bytes(), 16u);
  EXPECT_EQ(tbl.length_bytes(), 0u);
  EXPECT_EQ(tmp.length_bytes(), 0u);
}

// Random files of random lengths: every answer stays within the file and
// reading never changes a file.
TEST_F(GarbageFiles, RandomContentsNeverYieldRecordZero) {
  std::mt19937 random(1988);
  auto random_bytes = [&](std::size_t max) {
    std::vector<std::uint8_t> bytes(random() % (max + 1));
    for (auto& b : bytes) {
      // Mostly small values, so keys collide and types hit 99 and NUL often.
      const unsigned pick = random() % 4;
      b = static_cast<std::uint8_t>(pick == 0   ? 0
                                    : pick == 1 ? 99
                                                : random() % (pick == 2 ? 4 : 256));
    }
    return bytes;
  };
  for (int round = 0; round < 300; ++round) {
    RecordFile oky = open("LEE.OKY", 16, random_bytes(std::size_t{16} * 12));
    RecordFile tbl = open("SKILL.TBL", 4, random_bytes(std::size_t{4} * 12));
    RecordFile tmp = open("TMP.SKL", 22, random_bytes(std::size_t{22} * 14));
    const auto oky_before = drive_.bytes_of("LEE.OKY");
    const long oky_records = oky.record_count();
    const long n = static_cast<long>(random() % 16) - 2;

    IndexEntry probe;
    probe.read_from(oky, 1 + static_cast<long>(random() % 4));
    const RecordKey key = probe.key();
    for (const IndexHit hit :
         {find_key(oky, n, key), find_first(oky, n, key.person_code(), key.record_type()),
          find_next(oky, n, key.person_code(), key.record_type(), random() % 4),
          find_free_slot(oky)}) {
      if (hit.found()) {
        EXPECT_GE(hit.record, 1);
        EXPECT_LE(hit.record, oky_records + 1);
        EXPECT_GE(hit.position, 1);
      } else {
        EXPECT_EQ(hit, IndexHit{});
      }
    }
    EXPECT_LE(count_records(oky, LookupFile::person_index), oky_records);
    EXPECT_EQ(drive_.bytes_of("LEE.OKY"), oky_before);

    const long position = find_key(tbl, n, static_cast<std::int16_t>(random() % 4));
    EXPECT_GE(position, 0);
    EXPECT_LE(position, tbl.record_count());
    SkillRecord name;
    name.read_from(tmp, 1 + static_cast<long>(random() % 3));
    find_key(tmp, catalog_skill_count(tmp), name.name());

    sort_index(oky, n);
    EXPECT_EQ(oky.length_bytes(), oky_before.size());
    oky.close();
    tbl.close();
    tmp.close();
  }
}

}  // namespace
}  // namespace vocato::records
