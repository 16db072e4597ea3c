#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "records/header_record.h"
#include "records/history_record.h"

namespace vocato::history {

// One row of the entry table as the summaries see it.
struct SummaryRow {
  int section = 0;
  int position = 0;  // within the section
  int occurrence = 0;
  records::HistoryRecord record;  // the record as it will be after the save
  // The journal's action for it ('I', 'R' or 'D'), blank for a record
  // taken unchanged from the .OMN.
  std::uint8_t action = ' ';
  // For a replace or a delete: the key it is filed under now, and the record
  // filed under it (from the .OMN, or from an earlier journal record when it
  // is not in the index yet), when it could be found.
  records::RecordKey filed_key;
  std::optional<records::HistoryRecord> filed;

  bool deleted() const { return action == 'D'; }
};

// Recomputes the header's summaries from the rows, in table order: the
// position slots and the present position's start date (types 20 and 40),
// the type-30 duration table, the type-45 table with its "to" dates (at most
// three entries) and the skill usage table (types 51, 52, 54, 56, 70, 72,
// 74). Bytes of the header no rule names are left as they are.
void summarise(records::HeaderRecord& header, std::span<const SummaryRow> rows);

}  // namespace vocato::history
