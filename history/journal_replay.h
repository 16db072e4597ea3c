#pragma once

#include <span>

#include "platform/record_file.h"
#include "records/journal_record.h"

namespace vocato::history {

// Applies the journal, record by record, to a person's .OMN and .OKY: an
// insert takes the slot find_free_slot gives (a deleted record's, else the
// next one after the index), but never one whose .OMN record is live (an
// index that does not describe the history): such an insert goes after the
// history's last record instead. A replace or a delete sorts the index and
// finds the record by the key it is filed under, and a delete writes the old
// record back with type 99. A replace or delete whose key is no longer
// found, or a record with no action, leaves the files alone. Ends with the
// index sorted. Meant for memory copies of the files, written out whole.
void replay_journal(platform::RecordFile& history, platform::RecordFile& person_index,
                    std::span<const records::JournalRecord> journal);

}  // namespace vocato::history
