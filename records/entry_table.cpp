#include "records/entry_table.h"

#include "records/decimal_text.h"
#include "records/shell_sort.h"

namespace vocato::records {

std::string order_key_for(std::uint8_t record_type, const RecordKey& key) {
  const int type = record_type >= 50 && record_type <= 59 ? record_type - 40 : record_type;
  return signed_decimal_text(type) + std::string(key.as_text());
}

std::string order_key_for(const RecordKey& key) {
  return order_key_for(key.record_type(), key);
}

bool EntryTable::append(EntryRow row) {
  if (full()) return false;
  rows_.push_back(std::move(row));
  return true;
}

void EntryTable::sort() {
  shell_sort(std::span<EntryRow>(rows_), [](const EntryRow& a, const EntryRow& b) {
    return compare_bytes(a.order_key, b.order_key) < 0;
  });
}

}  // namespace vocato::records
