#include "history/journal_replay.h"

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

}  // namespace

void replay_journal(platform::RecordFile& history, platform::RecordFile& person_index,
                    std::span<const records::JournalRecord> journal) {
  using records::JournalAction;
  long m = records::count_records(person_index, records::LookupFile::person_index);
  for (const records::JournalRecord& change : journal) {
    const auto action = static_cast<JournalAction>(change.action_code());
    if (action == JournalAction::insert) {
      const records::IndexHit slot = records::find_free_slot(person_index);
      if (!slot.found()) continue;
      if (m < slot.record) ++m;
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
