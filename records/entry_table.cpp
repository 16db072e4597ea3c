/*
 * Builds the texts that order history entries and keeps the session's rows sorted by them. An
 * order key carries a type prefix and the record key together, so a row can recover its key and
 * its deleted state from that one string.
 */
#include "records/entry_table.h"

#include "records/decimal_text.h"
#include "records/record_types.h"
#include "records/shell_sort.h"

namespace vocato::records {

std::string order_key_for(std::uint8_t record_type, const RecordKey& key) {
  const int type = record_type >= 50 && record_type <= 59 ? record_type - 40 : record_type;
  return signed_decimal_text(type) + std::string(key.as_text());
}

std::string order_key_for(const RecordKey& key) {
  return order_key_for(key.record_type(), key);
}

RecordKey EntryRow::key() const {
  // Counted from the end because the type prefix varies in length; a text shorter than a key is
  // passed on whole.
  const std::size_t at =
      order_key.size() >= RecordKey::size ? order_key.size() - RecordKey::size : 0;
  return RecordKey::from_bytes(std::span(
      reinterpret_cast<const std::uint8_t*>(order_key.data()) + at, order_key.size() - at));
}

bool EntryRow::is_deleted() const {
  // The size test comes first, since the subtraction would wrap on a shorter text.
  return order_key.size() >= RecordKey::size &&
         std::string_view(order_key).substr(0, order_key.size() - RecordKey::size) ==
             signed_decimal_text(record_type::deleted);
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
