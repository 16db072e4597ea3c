/*
 * Gathers the sort bytes that a new key of one record type must not repeat, the page's own groups
 * first and then the matching table rows.
 */
#include "history/sort_values_in_use.h"

namespace vocato::history {

std::vector<records::SortBytes> sort_values_in_use(const records::EntryTable& table,
                                                   std::uint8_t record_type,
                                                   const records::RecordKey& own_key,
                                                   std::span<const records::SortBytes> same_page) {
  std::vector<records::SortBytes> values(same_page.begin(), same_page.end());
  for (const records::EntryRow& row : table.rows()) {
    const records::RecordKey key = row.key();
    // The type comes from the row's record key, so a deleted row still counts. own_key filters
    // table rows only, not same_page.
    if (key.record_type() == record_type && key != own_key) values.push_back(key.sort_bytes());
  }
  return values;
}

}  // namespace vocato::history
