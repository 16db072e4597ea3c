/*
 * Checks a person's index against the history it describes and builds a new one when the two
 * disagree. Both the check and the rebuild work from the same list of keys, read out of the
 * history by record number. Opening turns a file that is not found into a closed index, which
 * mending then treats like a damaged one. The history is only read, and the replacement exists in
 * memory until a caller writes it.
 */
#include "records/index_rebuild.h"

#include <algorithm>
#include <vector>

#include "platform/platform_error.h"
#include "records/history_record.h"
#include "records/index_entry.h"
#include "records/index_sort.h"
#include "records/keyed_lookup.h"
#include "records/person_files.h"

namespace vocato::records {

namespace {

// The keys of the history's records by record number (index 0 unused), as
// far as an index can number them.
std::vector<RecordKey> keys_of(const platform::RecordFile& history) {
  const long count = std::min(history.record_count(), max_lookup_records);
  std::vector<RecordKey> keys(static_cast<std::size_t>(count) + 1);
  HistoryRecord record;
  for (long r = 1; r <= count; ++r) {
    record.read_from(history, r);
    keys[static_cast<std::size_t>(r)] = record.key();
  }
  return keys;
}

}  // namespace

bool index_matches_history(const platform::RecordFile& person_index,
                           const platform::RecordFile& history) {
  if (person_index.length_bytes() % IndexEntry::size != 0) return false;
  const std::vector<RecordKey> keys = keys_of(history);
  const long keyed = std::count_if(keys.begin() + 1, keys.end(),
                                   [](const RecordKey& key) { return !key.is_blank(); });
  const long entries = person_index.record_count();
  std::vector<bool> used(keys.size(), false);
  IndexEntry entry;
  RecordKey previous;
  long listed = 0;
  bool ended = false;
  for (long position = 1; position <= entries; ++position) {
    entry.read_from(person_index, position);
    if (entry.ends_index()) {
      ended = true;
      // The loop goes on past the end marker because whatever follows must be blank too.
      continue;
    }
    if (ended) return false;  // an entry after the end marker
    const long record = entry.record_number();
    // The slot for index 0 makes keys one longer than the history: four records give size 5, so 1
    // to 4 pass and 5 fails. This must come before keys is indexed.
    if (record < 1 || record >= static_cast<long>(keys.size())) return false;
    const auto at = static_cast<std::size_t>(record);
    if (used[at] || entry.key() != keys[at]) return false;
    // Equal neighbouring keys are accepted; only a falling key breaks the order.
    if (listed > 0 && entry.key() < previous) return false;
    used[at] = true;
    previous = entry.key();
    ++listed;
  }
  // Each listed entry matched a different record, so equal counts mean that no keyed record is
  // missing from the index.
  return listed == keyed;
}

platform::RecordFile index_rebuilt_from(const platform::RecordFile& history) {
  const std::vector<RecordKey> keys = keys_of(history);
  platform::RecordFile index = platform::RecordFile::in_memory(IndexEntry::size);
  long position = 0;
  for (std::size_t r = 1; r < keys.size(); ++r) {
    if (keys[r].is_blank()) continue;
    // Position advances only for records that are written, so skipped ones leave no gap, while the
    // entry keeps the record's own number r.
    IndexEntry(keys[r], static_cast<std::int16_t>(r)).write_to(index, ++position);
  }
  sort_index(index, position);
  return index;
}

bool mend_person_index(platform::RecordFile& person_index, const platform::RecordFile& history) {
  if (!history.is_open()) return false;
  // The open test comes first, so a closed index is never read and goes straight to the rebuild.
  if (person_index.is_open() && index_matches_history(person_index, history)) return false;
  person_index = index_rebuilt_from(history);
  return true;
}

platform::RecordFile open_person_index(platform::Drives& drives, char data_drive,
                                       std::string_view file_name, platform::OpenMode mode) {
  try {
    return open_person_file(drives, data_drive, file_name, PersonFile::index, mode);
  } catch (const platform::PlatformError& error) {
    if (error.number() != platform::error_number::file_not_found) throw;
    return {};
  }
}

std::string index_rebuilt_message(char data_drive, std::string_view file_name) {
  return person_file_name(data_drive, file_name, PersonFile::index) +
         " was damaged and has been rebuilt from " +
         person_file_name(data_drive, file_name, PersonFile::history) + ".";
}

}  // namespace vocato::records
