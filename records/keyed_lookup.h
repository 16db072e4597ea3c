#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/record_file.h"
#include "records/index_entry.h"
#include "records/record_key.h"

namespace vocato::records {

// The files keyed_lookup works on, by the selector the system gives them.
enum class LookupFile : char { skill_index = '1', skill_table = '2', person_index = '9' };

// Record numbers are 16-bit in every file searched; a count beyond this is
// garbage and is cut to it.
inline constexpr long max_lookup_records = 32767;

// "T": the number of records before the first whose key is all NUL bytes
// (the 2-byte code of SKILL.TBL, the 20-byte name of TMP.SKL, the 14-byte key
// of .OKY) or the end of the file. Record 1 is always counted when it exists.
long count_records(const platform::RecordFile& file, LookupFile which);

// "S" over SKILL.TBL (n sorted entries, ordered by skill_code_text): the
// TMP.SKL record number of `skill_code`, 0 when not found.
long find_key(const platform::RecordFile& skill_index, long n, std::int16_t skill_code);

struct SkillSearch {
  // Leaves out the ten user-catalog records n+1..n+10 after the sorted part.
  bool skip_user_tail = false;
};
// "S" over TMP.SKL (n sorted records, then the user-catalog tail): the skill
// code of `name` (padded or cut to 20), 0 when not found. A blank name
// matches the first free user slot, so callers handle blanks before asking.
std::int16_t find_key(const platform::RecordFile& skill_table, long n, std::string_view name,
                      SkillSearch options = {});

// An index entry found: its .OMN record number and its position in the
// .OKY. Record 0 means nothing was found; a found record is never 0.
struct IndexHit {
  long record = 0;
  long position = 0;
  bool found() const { return record != 0; }
  friend bool operator==(const IndexHit&, const IndexHit&) = default;
};

// "S" over .OKY (n sorted entries): the entry whose key equals `key`.
IndexHit find_key(const platform::RecordFile& person_index, long n, const RecordKey& key);
// "Q": where a new record goes: the first deleted entry (its .OMN record is
// reused), else the first position past the index's end (record number =
// position). Not found only when the index has no room left.
IndexHit find_free_slot(const platform::RecordFile& person_index);

// find_free_slot for a run of inserts into one index: next() gives what
// find_free_slot gives on the index as it is at that moment, but resumes
// where the last scan stopped, so a run of inserts reads the index once.
// Every entry written since must be reported with written(), and a reorder
// of the index with reordered().
class FreeSlotScan {
 public:
  IndexHit next(const platform::RecordFile& person_index);
  void written(long position) { resume_ = std::min(resume_, std::max(position, 1L)); }
  void reordered() { resume_ = 1; }

 private:
  // Every position before this one holds an entry that is no free slot.
  long resume_ = 1;
  // The first position passed over whose deleted entry names a record past
  // the index's end, and the lowest such record: once the index grows to
  // it, that entry becomes a free slot.
  long short_position_ = 0;
  long short_record_ = 0;
};
// "G": the first entry of positions 1..n whose person_code and record_type
// are the given ones.
IndexHit find_first(const platform::RecordFile& person_index, long n, const PersonCode& person_code,
                    std::uint8_t record_type);
// "N": the same test on the positions after `after_position`.
IndexHit find_next(const platform::RecordFile& person_index, long n, const PersonCode& person_code,
                   std::uint8_t record_type, long after_position);

// The entries 1..n of a .OKY read once, for a program that walks the index
// for many record types: find_first and find_next give what they give on
// the file, without reading it again.
class PersonIndex {
 public:
  PersonIndex() = default;  // an index without entries
  PersonIndex(const platform::RecordFile& person_index, long n);

  IndexHit find_first(const PersonCode& person_code, std::uint8_t record_type) const;
  IndexHit find_next(const PersonCode& person_code, std::uint8_t record_type,
                     long after_position) const;

 private:
  std::vector<IndexEntry> entries_;
  long index_records_ = 0;
};

}  // namespace vocato::records
