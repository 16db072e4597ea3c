#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "records/entry_table.h"
#include "records/record_key.h"

namespace vocato::history {

// The sort values taken by entries of `record_type` in this session: every
// row of the table (loaded, journalled, or deleted but still filed) except
// the one filed under `own_key`, and the groups of the same page prepared
// before this one. The per-year counter and the creation counter are counted
// over them, so that two entries never share a key.
std::vector<records::SortBytes> sort_values_in_use(const records::EntryTable& table,
                                                   std::uint8_t record_type,
                                                   const records::RecordKey& own_key,
                                                   std::span<const records::SortBytes> same_page);

}  // namespace vocato::history
