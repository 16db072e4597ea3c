#include "records/keyed_lookup.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "records/byte_field.h"
#include "records/catalog_slot.h"
#include "records/decimal_text.h"
#include "records/index_entry.h"
#include "records/record_types.h"
#include "records/skill_files.h"
#include "records/skill_record.h"

namespace vocato::records {

namespace {

long clamp_count(long n) {
  return std::clamp(n, 0L, max_lookup_records);
}

// A record number read from an index is believed only when it lies within
// the records the index itself can describe: one .OMN or TMP.SKL record per
// entry. This keeps record 0, negative and huge numbers from reaching callers.
long checked_record_number(long number, long index_records) {
  return number >= 1 && number <= std::min(index_records, max_lookup_records) ? number : 0;
}
long checked_record_number(long number, const platform::RecordFile& index) {
  return checked_record_number(number, index.record_count());
}

// The halving search: lo starts at 0 and the probe m at n÷2 (1 when n is 1).
// Files of fewer than 4 records are scanned one by one. compare_at(m) gives
// the order of record m's key against the search key (<0, 0, >0). Returns
// the position found, or 0. Its probes on an unsorted file are part of how
// the files behave, so it is kept exactly as it is.
template <class CompareAt>
long halving_search(long n, CompareAt compare_at) {
  long lo = 0;
  long m = n == 1 ? 1 : n / 2;
  while (true) {
    if (m > n || m < 1) return 0;
    const int order = compare_at(m);
    if (order == 0) return m;
    if (n < 4) {
      ++m;
      continue;
    }
    if (std::abs(lo - m) == 1) return 0;
    if (order > 0) {
      m = m - (m - lo) / 2;
    } else {
      lo = m;
      m = m + (n - m) / 2 + 1;
    }
  }
}

bool key_is_nul(const platform::RecordFile& file, LookupFile which, long number) {
  switch (which) {
    case LookupFile::skill_index: {
      SkillIndexEntry entry;
      entry.read_from(file, number);
      return entry.code() == 0;
    }
    case LookupFile::skill_table: {
      SkillRecord record;
      record.read_from(file, number);
      return record.ends_file();
    }
    case LookupFile::person_index: {
      IndexEntry entry;
      entry.read_from(file, number);
      return entry.ends_index();
    }
  }
  return true;
}

// find_first and find_next: the first entry from `first` to `last` with the
// person's code and the type whose record number the index can hold.
// entry_at(position) gives the entry at a position; `index_records` is the
// number of entries the index file holds.
template <class EntryAt>
IndexHit scan_for_prefix(EntryAt entry_at, long first, long last, long index_records,
                         const PersonCode& person_code, std::uint8_t record_type) {
  for (long position = std::max(first, 1L); position <= last; ++position) {
    const IndexEntry& entry = entry_at(position);
    if (!entry.key().has_prefix(person_code, record_type)) continue;
    // An entry pointing nowhere is passed over rather than handed out.
    if (const long record = checked_record_number(entry.record_number(), index_records)) {
      return {record, position};
    }
  }
  return {};
}

IndexHit scan_file_for_prefix(const platform::RecordFile& person_index, long n,
                              const PersonCode& person_code, std::uint8_t record_type, long first) {
  const long records = person_index.record_count();
  // Entries past the end read as NUL keys, which end the index anyway.
  const long last = std::min(clamp_count(n), records);
  IndexEntry entry;
  return scan_for_prefix(
      [&](long position) -> const IndexEntry& {
        entry.read_from(person_index, position);
        return entry;
      },
      first, last, records, person_code, record_type);
}

}  // namespace

long count_records(const platform::RecordFile& file, LookupFile which) {
  const long records = std::min(file.record_count(), max_lookup_records);
  if (records < 1) return 0;
  long count = 1;
  while (count < records && !key_is_nul(file, which, count + 1)) ++count;
  return count;
}

long find_key(const platform::RecordFile& skill_index, long n, std::int16_t skill_code) {
  const std::string wanted = skill_code_text(skill_code);
  SkillIndexEntry entry;
  const long position = halving_search(clamp_count(n), [&](long m) {
    entry.read_from(skill_index, m);
    return compare_bytes(skill_code_text(entry.code()), wanted);
  });
  if (position == 0) return 0;
  return checked_record_number(entry.table_position(), skill_index);
}

std::int16_t find_key(const platform::RecordFile& skill_table, long n, std::string_view name,
                      SkillSearch options) {
  const std::string wanted = padded_skill_name(name);
  const long sorted = clamp_count(n);
  SkillRecord record;
  const long position = halving_search(sorted, [&](long m) {
    record.read_from(skill_table, m);
    return compare_bytes(record.name(), wanted);
  });
  if (position != 0) return record.code();
  if (options.skip_user_tail) return 0;
  for (long k = 1; k <= user_catalog_size; ++k) {
    record.read_from(skill_table, sorted + k);
    if (record.name() == wanted) return record.code();
  }
  return 0;
}

IndexHit find_key(const platform::RecordFile& person_index, long n, const RecordKey& key) {
  IndexEntry entry;
  const long position = halving_search(clamp_count(n), [&](long m) {
    entry.read_from(person_index, m);
    const RecordKey found = entry.key();
    return found < key ? -1 : (found == key ? 0 : 1);
  });
  // A torn entry after the last whole one can be probed when n runs past the
  // file; like find_first, never hand out a position the index does not hold.
  if (position == 0 || position > person_index.record_count()) return {};
  const long record = checked_record_number(entry.record_number(), person_index);
  return record == 0 ? IndexHit{} : IndexHit{record, position};
}

IndexHit find_free_slot(const platform::RecordFile& person_index) {
  return FreeSlotScan{}.next(person_index);
}

IndexHit FreeSlotScan::next(const platform::RecordFile& person_index) {
  const long records = person_index.record_count();
  if (short_position_ != 0 && short_record_ <= std::min(records, max_lookup_records)) {
    resume_ = std::min(resume_, short_position_);
    short_position_ = 0;
  }
  IndexEntry entry;
  for (long position = resume_; position <= max_lookup_records; ++position) {
    resume_ = position;
    if (position > records) return {position, position};
    entry.read_from(person_index, position);
    if (entry.ends_index()) return {position, position};
    if (entry.record_type() == record_type::deleted) {
      // A deleted entry whose record number is garbage cannot be reused.
      const long number = entry.record_number();
      if (const long record = checked_record_number(number, records)) return {record, position};
      if (number > records && number <= max_lookup_records) {
        const bool first = short_position_ == 0;
        short_position_ = first ? position : std::min(short_position_, position);
        short_record_ = first ? number : std::min(short_record_, number);
      }
    }
  }
  resume_ = max_lookup_records + 1;
  return {};
}

IndexHit find_first(const platform::RecordFile& person_index, long n, const PersonCode& person_code,
                    std::uint8_t record_type) {
  return scan_file_for_prefix(person_index, n, person_code, record_type, 1);
}

IndexHit find_next(const platform::RecordFile& person_index, long n, const PersonCode& person_code,
                   std::uint8_t record_type, long after_position) {
  if (after_position < 0) after_position = 0;
  return scan_file_for_prefix(person_index, n, person_code, record_type, after_position + 1);
}

PersonIndex::PersonIndex(const platform::RecordFile& person_index, long n)
    : index_records_(person_index.record_count()) {
  const long last = std::min(clamp_count(n), index_records_);
  entries_.resize(static_cast<std::size_t>(std::max(0L, last)));
  for (long position = 1; position <= last; ++position) {
    entries_[static_cast<std::size_t>(position - 1)].read_from(person_index, position);
  }
}

IndexHit PersonIndex::find_first(const PersonCode& person_code, std::uint8_t record_type) const {
  return find_next(person_code, record_type, 0);
}

IndexHit PersonIndex::find_next(const PersonCode& person_code, std::uint8_t record_type,
                                long after_position) const {
  return scan_for_prefix(
      [&](long position) -> const IndexEntry& {
        return entries_[static_cast<std::size_t>(position - 1)];
      },
      std::max(after_position, 0L) + 1, static_cast<long>(entries_.size()), index_records_,
      person_code, record_type);
}

}  // namespace vocato::records
