#pragma once

#include <optional>

#include "history/entry_session.h"
#include "records/history_record.h"
#include "records/journal_record.h"
#include "records/record_key.h"

namespace vocato::history {

// The change mark of a group's key field, set while the page is edited.
enum class ChangeMark : char { none = ' ', changed = 'C', rekeyed = 'R' };

// One group of a page, ready for the journal.
struct GroupChange {
  int section = 0;
  int occurrence = 0;  // the page the group stands on
  // The key the group had when it was loaded; blank for a new group.
  records::RecordKey old_key;
  // The record as it is to be filed, its new key in bytes 1-14.
  records::HistoryRecord image;
  ChangeMark mark = ChangeMark::none;
};

// Journals one group: only a marked group counts (and sets the
// pending-changes flag). A group that is filed under its old key on this
// page becomes a replace, or a delete when every field is blank; an unfiled
// one an insert, or nothing when blank. An insert adds a row to the table;
// a replace or delete points the group's row to the new journal record (a
// deleted row sorts behind the live ones). A skill-bearing type sets the
// skill-summary flag. The table is sorted and renumbered by the caller once
// the page (and its companion page) is journalled. Gives the action
// written, nullopt when nothing was.
std::optional<records::JournalAction> journal_group(EntrySession& session,
                                                    const GroupChange& group);

// Whether a group's record holds nothing: bytes 15 to 128 are all spaces
// or NUL bytes.
bool is_empty_group(const records::HistoryRecord& image);

}  // namespace vocato::history
