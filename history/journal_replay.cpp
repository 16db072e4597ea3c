#include "history/journal_replay.h"

#include <algorithm>

#include "records/history_record.h"
#include "records/index_entry.h"
#include "records/index_sort.h"
#include "records/keyed_lookup.h"

namespace vocato::history {

namespace {

// Whether .OMN record `record` holds a record that is not deleted.
bool holds_live_record(const platform::RecordFile& history, long record) {
  if (record > history.record_count()) return false;
  records::HistoryRecord there;
  there.read_from(history, record);
  return !there.is_deleted();
}

// Whether the keys at index positions `before` and `after` are in strictly
// ascending order.
bool ascending_pair(const platform::RecordFile& person_index, long before, long after) {
  records::IndexEntry first;
  records::IndexEntry second;
  first.read_from(person_index, before);
  second.read_from(person_index, after);
  return first.key() < second.key();
}

bool strictly_ascending(const platform::RecordFile& person_index, long m) {
  for (long position = 2; position <= m; ++position) {
    if (!ascending_pair(person_index, position - 1, position)) return false;
  }
  return true;
}

// The index under replay: the list's length m, the free-slot scan of the
// inserts, and whether entries 1..m are known to be in strictly ascending
// order, in which case a sort would leave them as they are and is skipped.
// That keeps a journal of many replaces from sorting the whole index for
// each, and a journal of many inserts from scanning it for each.
class ReplayIndex {
 public:
  explicit ReplayIndex(platform::RecordFile& person_index)
      : index_(person_index),
        m_(records::count_records(person_index, records::LookupFile::person_index)) {}

  long listed() const { return m_; }
  records::IndexHit free_slot() { return slots_.next(index_); }

  void sort() {
    if (ascending_) return;
    records::sort_index(index_, m_);
    slots_.reordered();
    ascending_ = strictly_ascending(index_, m_);
  }

  // Files an insert at `slot`; the list grows when the slot lies past it.
  void insert(const records::HistoryRecord& image, records::IndexHit slot) {
    const bool grows = m_ < std::max(slot.record, slot.position);
    if (grows) ++m_;
    write(image, slot);
    if (grows) keep_order_of(m_ - 1, m_);
  }

  // Files a replace or a delete at the entry found.
  void refile(const records::HistoryRecord& image, records::IndexHit hit) { write(image, hit); }

 private:
  void write(const records::HistoryRecord& image, records::IndexHit where) {
    records::IndexEntry(image.key(), static_cast<std::int16_t>(where.record))
        .write_to(index_, where.position);
    slots_.written(where.position);
    keep_order_of(where.position - 1, where.position);
    keep_order_of(where.position, where.position + 1);
  }

  // The order stays known only while the pair at `before` and `after`, when
  // both lie in the list, is in strictly ascending order.
  void keep_order_of(long before, long after) {
    if (ascending_ && before >= 1 && after <= m_)
      ascending_ = ascending_pair(index_, before, after);
  }

  platform::RecordFile& index_;
  long m_;
  records::FreeSlotScan slots_;
  bool ascending_ = false;
};

// Where an insert goes: the next free slot, unless its .OMN record is live
// (an index that does not describe the history): a new record is never
// written over one that is not deleted, so it then goes after the
// history's last record, at the end of the index's list.
records::IndexHit insert_slot(const platform::RecordFile& history, ReplayIndex& index) {
  const records::IndexHit slot = index.free_slot();
  if (!slot.found() || !holds_live_record(history, slot.record)) return slot;
  const long after_last = history.record_count() + 1;
  const long listed = index.listed();
  if (after_last > records::max_lookup_records || listed + 1 > records::max_lookup_records)
    return {};
  return {after_last, listed + 1};
}

}  // namespace

void replay_journal(platform::RecordFile& history, platform::RecordFile& person_index,
                    std::span<const records::JournalRecord> journal) {
  using records::JournalAction;
  ReplayIndex index(person_index);
  for (const records::JournalRecord& change : journal) {
    const auto action = static_cast<JournalAction>(change.action_code());
    if (action == JournalAction::insert) {
      const records::IndexHit slot = insert_slot(history, index);
      if (!slot.found()) continue;
      change.image().write_to(history, slot.record);
      index.insert(change.image(), slot);
    } else if (action == JournalAction::replace || action == JournalAction::remove) {
      index.sort();
      const records::IndexHit hit =
          records::find_key(person_index, index.listed(), change.filed_key());
      if (!hit.found()) continue;
      records::HistoryRecord image = change.image();
      if (action == JournalAction::remove) {
        image.read_from(history, hit.record);
        image.mark_deleted();
      }
      image.write_to(history, hit.record);
      index.refile(image, hit);
      if (action == JournalAction::remove) index.sort();
    }
  }
  index.sort();
}

}  // namespace vocato::history
