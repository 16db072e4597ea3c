/*
 * Turns one changed group of a form page into a journal record and points the working table at it.
 * The group's mark, its blank or filled image and the row filed under its old key decide between
 * insert, replace, remove and no record at all. The journal is written before the table, because
 * the number the append returns is what the row then stores.
 */
#include "entry/group_journal.h"

#include <algorithm>

#include "records/record_types.h"

namespace vocato::entry {

namespace {

using records::EntryRow;
using records::JournalAction;
using records::RecordKey;

// The record key is taken from the tail of the order key, its last RecordKey::size bytes. A
// shorter order key is passed on whole, which keeps the subtraction from wrapping.
RecordKey key_of_row(const EntryRow& row) {
  const std::string_view key =
      std::string_view(row.order_key)
          .substr(row.order_key.size() >= RecordKey::size ? row.order_key.size() - RecordKey::size
                                                          : 0);
  return RecordKey::from_bytes(
      std::span(reinterpret_cast<const std::uint8_t*>(key.data()), key.size()));
}

// The row of this page filed under `old_key`.
EntryRow* filed_row(records::EntryTable& table, const GroupChange& group) {
  // A blank old key belongs to a group not filed before, so journal_group goes on to insert it.
  if (group.old_key.is_blank()) return nullptr;
  for (EntryRow& row : table.rows()) {
    if (row.section == group.section && row.occurrence == group.occurrence &&
        key_of_row(row) == group.old_key)
      return &row;
  }
  return nullptr;
}

}  // namespace

// The key bytes are left out of the test: an image with a key and nothing but spaces or zero bytes
// after it counts as empty.
bool is_empty_group(const records::HistoryRecord& image) {
  return std::all_of(image.bytes().begin() + RecordKey::size, image.bytes().end(),
                     [](std::uint8_t b) { return b == ' ' || b == 0; });
}

std::optional<JournalAction> journal_group(EntrySession& session, const GroupChange& group) {
  if (group.mark == ChangeMark::none) return std::nullopt;
  // Set ahead of the return for a blank group without a row, so a marked group counts as pending
  // even when nothing is journaled for it.
  session.pending_changes = true;
  const bool empty = is_empty_group(group.image);
  EntryRow* row = filed_row(session.table, group);
  if (row == nullptr && empty) return std::nullopt;
  const JournalAction action = row == nullptr
                                   ? JournalAction::insert
                                   : (empty ? JournalAction::remove : JournalAction::replace);

  const long number =
      session.journal.append(records::JournalRecord(action, group.old_key, group.image));
  const RecordKey new_key = group.image.key();
  if (action == JournalAction::insert) {
    // One past the last row's position, so 13 after 12. An empty table starts at 1, since it has
    // no last row to ask.
    const int position = session.table.size() == 0 ? 1 : session.table.rows().back().position + 1;
    session.table.append({records::order_key_for(new_key), group.section, position,
                          records::EntrySource::journal, number, group.occurrence});
  } else {
    // A removed row stays in the table, refiled under an order key made with the deleted record
    // type.
    row->order_key = action == JournalAction::remove
                         ? records::order_key_for(records::record_type::deleted, new_key)
                         : records::order_key_for(new_key);
    row->source = records::EntrySource::journal;
    row->record = number;
  }
  if (records::affects_skill_summary(group.image.record_type())) session.skill_summary = true;
  return action;
}

}  // namespace vocato::entry
