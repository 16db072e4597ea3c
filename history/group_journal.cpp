#include "history/group_journal.h"

#include <algorithm>

#include "records/record_types.h"

namespace vocato::history {

namespace {

using records::EntryRow;
using records::JournalAction;
using records::RecordKey;

// The row of this page filed under `old_key`.
EntryRow* filed_row(records::EntryTable& table, const GroupChange& group) {
  if (group.old_key.is_blank()) return nullptr;
  for (EntryRow& row : table.rows()) {
    if (row.section == group.section && row.occurrence == group.occurrence &&
        row.key() == group.old_key)
      return &row;
  }
  return nullptr;
}

}  // namespace

bool is_empty_group(const records::HistoryRecord& image) {
  return std::all_of(image.bytes().begin() + RecordKey::size, image.bytes().end(),
                     [](std::uint8_t b) { return b == ' ' || b == 0; });
}

std::optional<JournalAction> journal_group(EntrySession& session, const GroupChange& group) {
  if (group.mark == ChangeMark::none) return std::nullopt;
  session.pending_changes = true;
  const bool empty = is_empty_group(group.image);
  EntryRow* row = filed_row(session.table, group);
  // A group deleted earlier in the session is no longer filed: typed in
  // again it is a new record, as its key no longer finds the old one.
  const bool filed = row != nullptr && !row->is_deleted();
  if (!filed && empty) return std::nullopt;
  const JournalAction action =
      !filed ? JournalAction::insert : (empty ? JournalAction::remove : JournalAction::replace);

  const long number =
      session.journal.append(records::JournalRecord(action, group.old_key, group.image));
  const RecordKey new_key = group.image.key();
  if (row == nullptr) {
    const int position = session.table.size() == 0 ? 1 : session.table.rows().back().position + 1;
    session.table.append({records::order_key_for(new_key), group.section, position,
                          records::EntrySource::journal, number, group.occurrence});
  } else {
    // A deleted row keeps the key its record is filed under until the Save,
    // so no new entry is given that key meanwhile.
    row->order_key = action == JournalAction::remove
                         ? records::order_key_for(records::record_type::deleted, group.old_key)
                         : records::order_key_for(new_key);
    row->source = records::EntrySource::journal;
    row->record = number;
  }
  if (records::affects_skill_summary(group.image.record_type())) session.skill_summary = true;
  return action;
}

}  // namespace vocato::history
