// Person indexes and skill tables are read from data disks that may hold
// anything. The input's bytes become a .OKY, a TMP.SKL and a SKILL.TBL; every
// lookup must stay within the records the file holds, reading must not
// change a file, and sorting the index must only reorder its entries.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/test_support/fuzz_check.h"
#include "records/index_entry.h"
#include "records/index_sort.h"
#include "records/keyed_lookup.h"
#include "records/skill_files.h"
#include "records/skill_record.h"
#include "records/test_support/test_drive.h"

namespace {

namespace records = vocato::records;
using records::IndexEntry;
using records::IndexHit;
using records::LookupFile;
using vocato::platform::OpenMode;
using vocato::platform::RecordFile;

using vocato::testing::fuzz_require;

using vocato::records::testing::TestDrive;

std::string bytes_of(const TestDrive& drive, const char* name) {
  return vocato::testing::read_file(drive.dir() / name);
}

// The signed 16-bit integer at 0-based offset `at`, low byte first: 0x2C 0x01 gives 300 and 0xFE
// 0xFF gives -2. Input too short for both bytes gives -1, so short inputs still exercise a
// negative count and position.
long int16_at(const std::string& bytes, std::size_t at) {
  if (bytes.size() < at + 2) return -1;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(
      static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8));
}

// A record position chosen by one input byte: 1 to records + 1, so that the
// record just past the end (read as NULs) is asked for too.
long position_from(const std::string& bytes, std::size_t at, long records) {
  const long pick = at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
  // With 3 records, a byte of 7 gives 1 + 7 % 4 = 4, the record just past the end. An empty file
  // leaves a modulus of 1 and so position 1.
  return 1 + pick % (std::min(records, 1000L) + 1);
}

// The count may stop short of the file's end but may not pass it or the lookup limit. A file with
// at least one record must count at least that one.
void check_count(const RecordFile& file, LookupFile which) {
  const long count = records::count_records(file, which);
  const long records_in_file = std::min(file.record_count(), records::max_lookup_records);
  fuzz_require(count >= 0 && count <= records_in_file, "count_records beyond the file");
  fuzz_require(records_in_file == 0 || count >= 1, "count_records left out record 1");
}

// A miss must equal the default hit, with no leftover record or position. A hit carries two
// numbers, the record it points to and its place in the index, and both must lie in the file.
// `what` names the lookup in the failure message.
void check_hit(const IndexHit& hit, long records_in_file, const char* what) {
  if (!hit.found()) {
    fuzz_require(hit == IndexHit{}, what);
    return;
  }
  fuzz_require(hit.record >= 1 && hit.record <= records_in_file, what);
  fuzz_require(hit.position >= 1 && hit.position <= records_in_file, what);
}

// `count` must not be negative, since it becomes the vector's size. Element i - 1 holds index
// position i.
std::vector<IndexEntry> read_entries(const RecordFile& oky, long count) {
  std::vector<IndexEntry> entries(static_cast<std::size_t>(count));
  for (long i = 1; i <= count; ++i) entries[static_cast<std::size_t>(i - 1)].read_from(oky, i);
  return entries;
}

// Runs the lookups first and the sorting last, because the lookups are required to leave the file
// as it was. `counts` is taken by value so that this index's own count can be added without
// reaching the caller's list. Input bytes 2 to 4 choose the keys to look for, and bytes 6 and 7
// give a position to continue from.
void check_person_index(TestDrive& drive, const std::string& input, std::vector<long> counts) {
  RecordFile oky = drive.drives().open("B:FUZZ.OKY", 16, OpenMode::random);
  const std::string before = bytes_of(drive, "FUZZ.OKY");
  const long records_in_file = oky.record_count();
  check_count(oky, LookupFile::person_index);
  const long n = records::count_records(oky, LookupFile::person_index);
  counts.push_back(n);

  // The keys come from the file itself, so the searches have real entries to meet; a pick past the
  // end adds the key of NULs.
  std::vector<records::RecordKey> keys;
  for (const std::size_t at : {2U, 3U, 4U}) {
    IndexEntry entry;
    entry.read_from(oky, position_from(input, at, records_in_file));
    keys.push_back(entry.key());
  }
  for (const long count : counts) {
    for (const auto& key : keys) {
      check_hit(records::find_key(oky, count, key), records_in_file, "find_key on the .OKY");
      // Walking one person's records of one type: positions only go forward.
      IndexHit hit = records::find_first(oky, count, key.person_code(), key.record_type());
      for (long steps = 0; hit.found(); ++steps) {
        check_hit(hit, records_in_file, "find_first or find_next");
        // Each hit must stand further on than the one before, so a walk cannot have more hits than
        // the file has records.
        fuzz_require(steps <= records_in_file, "find_next does not end");
        const IndexHit next =
            records::find_next(oky, count, key.person_code(), key.record_type(), hit.position);
        fuzz_require(!next.found() || next.position > hit.position, "find_next went back");
        hit = next;
      }
      check_hit(
          records::find_next(oky, count, key.person_code(), key.record_type(), int16_at(input, 6)),
          records_in_file, "find_next after an input position");
      // The index read once answers as the file does.
      const records::PersonIndex loaded(oky, count);
      IndexHit on_file = records::find_first(oky, count, key.person_code(), key.record_type());
      IndexHit in_memory = loaded.find_first(key.person_code(), key.record_type());
      for (long steps = 0; on_file.found() && steps <= records_in_file; ++steps) {
        // Compared before both walks move on, so the two next calls start from the same position.
        fuzz_require(in_memory == on_file, "the loaded index walks as the file");
        on_file =
            records::find_next(oky, count, key.person_code(), key.record_type(), on_file.position);
        in_memory = loaded.find_next(key.person_code(), key.record_type(), in_memory.position);
      }
      // The loop ends with the file's walk, and the loaded index must have run out at the same
      // hit.
      fuzz_require(in_memory == on_file, "the loaded index ends as the file");
      fuzz_require(loaded.find_next(key.person_code(), key.record_type(), int16_at(input, 6)) ==
                       records::find_next(oky, count, key.person_code(), key.record_type(),
                                          int16_at(input, 6)),
                   "the loaded index after an input position");
    }
  }
  const IndexHit slot = records::find_free_slot(oky);
  // Finding no slot is acceptable just when the file has reached the lookup limit. Otherwise there
  // is room, if need be in the record right after the last one, which is why the bounds below
  // allow records_in_file + 1.
  fuzz_require(slot.found() || records_in_file >= records::max_lookup_records, "no free slot");
  if (slot.found()) {
    fuzz_require(slot.record >= 1 && slot.record <= records_in_file + 1, "free slot record");
    fuzz_require(slot.position >= 1 && slot.position <= records_in_file + 1, "free slot position");
  }
  fuzz_require(bytes_of(drive, "FUZZ.OKY") == before, "a lookup changed the .OKY");

  // Taken before any sort, as the reference for the check that no entry was lost or made up.
  std::vector<IndexEntry> unsorted = read_entries(oky, n);
  for (const long count : counts) {
    // These counts include LONG_MAX and may include a negative one; none of them may make the file
    // longer or shorter.
    records::sort_index(oky, count);
    fuzz_require(oky.length_bytes() == before.size(), "sort_index changed the file's length");
  }
  records::sort_index(oky, n);
  const std::string after = bytes_of(drive, "FUZZ.OKY");
  fuzz_require(after.size() == before.size(), "sort_index changed the file's length");
  // Bytes from here on lie behind the counted entries: with n = 3 the tail starts at offset 48.
  // They must match the original even after the sorts with oversized counts.
  const auto tail = static_cast<std::size_t>(n) * 16;
  fuzz_require(after.compare(tail, std::string::npos, before, tail, std::string::npos) == 0,
               "sort_index wrote past the index's end");

  std::vector<IndexEntry> sorted = read_entries(oky, n);
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    // Equal neighbours are allowed, since the data may hold the same key twice.
    fuzz_require(!(sorted[i].key() < sorted[i - 1].key()), "sort_index left the index unsorted");
  }
  // Orders by all 16 bytes, not by the key alone. Entries with equal keys but different record
  // numbers would otherwise stand in no fixed order, and two equal sets could compare as
  // different.
  const auto by_bytes = [](const IndexEntry& a, const IndexEntry& b) {
    return std::lexicographical_compare(a.bytes().begin(), a.bytes().end(), b.bytes().begin(),
                                        b.bytes().end());
  };
  // A copy is rearranged because `sorted` must keep the file's order for the position check below.
  std::vector<IndexEntry> moved = sorted;
  std::sort(unsorted.begin(), unsorted.end(), by_bytes);
  std::sort(moved.begin(), moved.end(), by_bytes);
  fuzz_require(std::equal(unsorted.begin(), unsorted.end(), moved.begin(), moved.end(),
                          [](const IndexEntry& a, const IndexEntry& b) { return a == b; }),
               "sort_index lost or made up an entry");

  // In the sorted index every key that stands once, with a record number
  // the file can hold, is found where it stands.
  std::map<records::RecordKey, int> seen;
  for (const IndexEntry& entry : sorted) ++seen[entry.key()];
  for (long i = 1; i <= n; ++i) {
    const IndexEntry& entry = sorted[static_cast<std::size_t>(i - 1)];
    const long record = entry.record_number();
    // A repeated key is skipped because a search may rightly land on another of its entries. A
    // record number outside the file is skipped because a hit has to point into the file.
    if (seen[entry.key()] != 1 || record < 1 || record > records_in_file) continue;
    fuzz_require(records::find_key(oky, n, entry.key()) == (IndexHit{record, i}),
                 "find_key missed a key of the sorted index");
  }
}

// Reads the same input bytes as two files of different record lengths, and searches them with
// names and codes taken from their own records.
void check_skill_files(TestDrive& drive, const std::string& input,
                       const std::vector<long>& counts) {
  RecordFile tmp = drive.drives().open("B:TMP.SKL", records::skill_record_length, OpenMode::random);
  RecordFile tbl =
      drive.drives().open("B:SKILL.TBL", records::skill_index_record_length, OpenMode::random);
  check_count(tmp, LookupFile::skill_table);
  check_count(tbl, LookupFile::skill_index);
  const long skills = records::skill_record_count(tmp);
  fuzz_require(skills >= 0 && skills <= tmp.record_count(), "skill_record_count beyond the file");
  // The sorted part of the skill table can be at most as long as the whole table.
  const long sorted_skills = records::catalog_skill_count(tmp);
  fuzz_require(sorted_skills >= 0 && sorted_skills <= skills,
               "catalog_skill_count beyond the file");

  std::vector<long> skill_counts = counts;
  skill_counts.push_back(sorted_skills);
  skill_counts.push_back(records::count_records(tbl, LookupFile::skill_index));
  for (const std::size_t at : {2U, 3U, 4U}) {
    records::SkillRecord record;
    record.read_from(tmp, position_from(input, at, tmp.record_count()));
    records::SkillIndexEntry entry;
    entry.read_from(tbl, position_from(input, at, tbl.record_count()));
    for (const long n : skill_counts) {
      for (const bool skip : {false, true}) {
        // The result is not checked; the call is made to run the search over arbitrary names and
        // counts, with the skip option both off and on.
        records::find_key(tmp, n, record.name(), records::SkillSearch{skip});
      }
      const long position = records::find_key(tbl, n, entry.code());
      // Position 0 is accepted as well as the positions in the file.
      fuzz_require(position >= 0 && position <= tbl.record_count(), "find_key on SKILL.TBL");
    }
  }
  // Both files were written from `input` unchanged, so it serves as the reference and no copy is
  // needed.
  fuzz_require(bytes_of(drive, "TMP.SKL") == input && bytes_of(drive, "SKILL.TBL") == input,
               "a lookup changed a skill file");
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One directory for the whole run, standing for drive B. Memory is
  // preferred: closing a sorted index syncs it, which is slow on a disk.
  static TestDrive drive(vocato::testing::ScratchPlace::memory);
  const std::string input(reinterpret_cast<const char*>(data), size);
  // All three files are rewritten for each input, because the previous run sorted the .OKY in
  // place and its result must not carry over.
  for (const char* name : {"FUZZ.OKY", "TMP.SKL", "SKILL.TBL"})
    vocato::testing::write_file(drive.dir() / name, input);
  // Besides the counts the programs pass (count_records and the like, added
  // by each check): one from the input, any 16-bit value, and one far past
  // the end.
  const std::vector<long> counts{int16_at(input, 0), LONG_MAX};
  check_person_index(drive, input, counts);
  check_skill_files(drive, input, counts);
  return 0;
}
