#include "records/index_sort.h"

#include <algorithm>
#include <vector>

#include "records/index_entry.h"
#include "records/keyed_lookup.h"
#include "records/shell_sort.h"

namespace vocato::records {

void sort_index(platform::RecordFile& person_index, long n) {
  const long count = std::clamp(n, 0L, count_records(person_index, LookupFile::person_index));
  std::vector<IndexEntry> entries(static_cast<std::size_t>(count));
  for (long i = 1; i <= count; ++i)
    entries[static_cast<std::size_t>(i - 1)].read_from(person_index, i);
  // The keys compared byte by byte in place, as RecordKey orders them.
  const auto key_less = [](const IndexEntry& a, const IndexEntry& b) {
    return std::lexicographical_compare(a.bytes().begin(), a.bytes().begin() + RecordKey::size,
                                        b.bytes().begin(), b.bytes().begin() + RecordKey::size);
  };
  // Strictly ascending keys are never swapped: such an index is left as it is.
  const auto out_of_order = [&](const IndexEntry& a, const IndexEntry& b) {
    return !key_less(a, b);
  };
  if (std::adjacent_find(entries.begin(), entries.end(), out_of_order) == entries.end()) return;
  std::vector<IndexEntry> sorted = entries;
  shell_sort(std::span<IndexEntry>(sorted), key_less);
  for (long i = 1; i <= count; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    if (!(sorted[at] == entries[at])) sorted[at].write_to(person_index, i);
  }
}

}  // namespace vocato::records
