#include "history/journal_replay.h"

#include <algorithm>

#include "records/history_record.h"
#include "records/index_entry.h"
#include "records/index_sort.h"
#include "records/keyed_lookup.h"

namespace vocato::history {

namespace {

void file_record(platform::RecordFile& history, platform::RecordFile& person_index,
                 const records::HistoryRecord& image, records::IndexHit where) {
  image.write_to(history, where.record);
  records::IndexEntry(image.key(), static_cast<std::int16_t>(where.record))
      .write_to(person_index, where.position);
}

// Whether .OMN record `record` holds a record that is not deleted.
bool holds_live_record(const platform::RecordFile& history, long record) {
  if (record > history.record_count()) return false;
  records::HistoryRecord there;
  there.read_from(history, record);
  return !there.is_deleted();
}

// Where an insert goes: the slot find_free_slot gives, unless its .OMN
// record is live (an index that does not describe the history): a new
// record is never written over one that is not deleted, so it then goes
// after the history's last record, at the end of the index's list.
records::IndexHit insert_slot(const platform::RecordFile& history,
                              const platform::RecordFile& person_index, long listed) {
  const records::IndexHit slot = records::find_free_slot(person_index);
  if (!slot.found() || !holds_live_record(history, slot.record)) return slot;
  const long after_last = history.record_count() + 1;
  if (after_last > records::max_lookup_records || listed + 1 > records::max_lookup_records)
    return {};
  return {after_last, listed + 1};
}

}  // namespace

void replay_journal(platform::RecordFile& history, platform::RecordFile& person_index,
                    std::span<const records::JournalRecord> journal) {
  using records::JournalAction;
  long m = records::count_records(person_index, records::LookupFile::person_index);
  for (const records::JournalRecord& change : journal) {
    const auto action = static_cast<JournalAction>(change.action_code());
    if (action == JournalAction::insert) {
      const records::IndexHit slot = insert_slot(history, person_index, m);
      if (!slot.found()) continue;
      // The list grows when the slot lies past it.
      if (m < std::max(slot.record, slot.position)) ++m;
      file_record(history, person_index, change.image(), slot);
    } else if (action == JournalAction::replace || action == JournalAction::remove) {
      records::sort_index(person_index, m);
      const records::IndexHit hit = records::find_key(person_index, m, change.filed_key());
      if (!hit.found()) continue;
      records::HistoryRecord image = change.image();
      if (action == JournalAction::remove) {
        image.read_from(history, hit.record);
        image.mark_deleted();
      }
      file_record(history, person_index, image, hit);
      if (action == JournalAction::remove) records::sort_index(person_index, m);
    }
  }
  records::sort_index(person_index, m);
}

}  // namespace vocato::history
