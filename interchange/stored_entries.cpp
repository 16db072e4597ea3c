/*
 * Collects one person's history records from the index and history files, groups them into entries
 * and decodes single fields of an entry. StoredHistory::read keeps the matching records in index
 * order, and entries() relies on that order, since it compares a record just with the entry last
 * opened. EntryFields then asks the section layout which part holds a field and where it starts in
 * that part's bytes.
 */
#include "interchange/stored_entries.h"

#include "records/byte_field.h"
#include "records/index_entry.h"
#include "records/keyed_lookup.h"

namespace vocato::interchange {

StoredHistory StoredHistory::read(const platform::RecordFile& index,
                                  const platform::RecordFile& history,
                                  const records::PersonCode& person_code) {
  StoredHistory stored;
  const long n = records::count_records(index, records::LookupFile::person_index);
  const long history_records = history.record_count();
  records::IndexEntry entry;
  for (long position = 1; position <= n; ++position) {
    entry.read_from(index, position);
    const records::RecordKey key = entry.key();
    if (key.person_code() != person_code) continue;
    const long number = entry.record_number();
    // Tested before emplace_back, so a bad record number leaves no empty record behind in the
    // list.
    if (number < 1 || number > history_records) continue;
    records::HistoryRecord& record = stored.records_.emplace_back();
    record.read_from(history, number);
    // The index decides where a record is filed.
    record.set_key(key);
  }
  return stored;
}

std::vector<StoredEntry> StoredHistory::entries(
    std::uint8_t type, const std::function<int(int part)>& slot_of_part) const {
  std::vector<StoredEntry> entries;
  std::uint16_t sort_value = 0;
  for (const records::HistoryRecord& record : records_) {
    const records::RecordKey key = record.key();
    if (key.record_type() != type) continue;
    const int part = key.part_number();
    const int slot = slot_of_part(part);
    // With one sort value and one slot, parts 1, 2, 1 give two entries: the repeated 1 opens the
    // second. The starting sort_value of 0 is never compared, because the first record finds the
    // list empty.
    const bool joins = !entries.empty() && key.sort_value() == sort_value &&
                       entries.back().slot == slot && entries.back().parts.count(part) == 0;
    if (!joins) entries.push_back(StoredEntry{slot, {}});
    sort_value = key.sort_value();
    entries.back().parts[part].assign(record.bytes().begin(), record.bytes().end());
  }
  return entries;
}

// The pointer looks into the entry's own map, so the entry must outlive its use.
const std::vector<std::uint8_t>* EntryFields::record_of(int field) const {
  const int part = layout_.key_of(field, entry_.slot).part_number();
  const auto found = entry_.parts.find(part);
  return found == entry_.parts.end() ? nullptr : &found->second;
}

std::string EntryFields::text(int field) const {
  const std::vector<std::uint8_t>* record = record_of(field);
  const records::FieldDescriptor& descriptor = layout_.field(field, entry_.slot);
  if (record == nullptr || descriptor.start_position() == 0) return "";
  return records::trimmed_of_blanks_and_nuls(
      records::get_text(*record, {descriptor.start_position(), descriptor.width()}));
}

std::int16_t EntryFields::number(int field) const {
  const std::vector<std::uint8_t>* record = record_of(field);
  const records::FieldDescriptor& descriptor = layout_.field(field, entry_.slot);
  if (record == nullptr || descriptor.start_position() == 0) return 0;
  // Start positions count from 1 and byte offsets from 0, so a field starting at 5 is read at
  // offset 4. A start of 0 has returned above, before the subtraction could go below zero.
  return records::get_int16(*record, static_cast<std::size_t>(descriptor.start_position() - 1));
}

}  // namespace vocato::interchange
