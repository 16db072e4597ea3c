#pragma once

#include <cstdint>
#include <vector>

#include "common/error_guard.h"
#include "platform/record_file.h"
#include "records/history_record.h"
#include "records/keyed_lookup.h"
#include "records/record_key.h"

namespace vocato::compose {

// The person's history as the composition reads it: records of one type
// found through the .OKY index and read from the .OMN file. The index is
// read once when the files are opened.
class PersonRecords {
 public:
  // `index` and `history` may be closed (their open was skipped): then the
  // person has no history records.
  PersonRecords(ErrorGuard& guard, platform::RecordFile index, platform::RecordFile history);

  // collect_records: the records of `type` in index order. An index entry
  // that points past the end of the .OMN file is left out.
  std::vector<records::HistoryRecord> records_of(const records::PersonCode& person,
                                                 std::uint8_t type) const;

 private:
  ErrorGuard& guard_;
  records::PersonIndex index_;  // read once: the composition walks it for every type
  platform::RecordFile history_;
};

// order_by_date: newest first by 19999 - date (record bytes 15-16, for
// type 51 bytes 17-18 after the level byte 70, lower levels first), with the
// system's Shell sort.
void order_by_date(std::vector<records::HistoryRecord>& entries, std::uint8_t type);

}  // namespace vocato::compose
