#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "records/record_key.h"

namespace vocato::records {

// Where an entry's current record lies.
enum class EntrySource : char { history = '4', journal = '7' };  // .OMN or TEMP.DAT

// One history entry of an entry session.
struct EntryRow {
  std::string order_key;  // see order_key_for
  int section = 0;
  int position = 0;  // within the section
  EntrySource source = EntrySource::history;
  long record = 0;  // record number in the source file
  int occurrence = 0;

  // The key at the end of the order key.
  RecordKey key() const;
  // Whether the order key marks the entry deleted (type 99).
  bool is_deleted() const;
};

// The order key of an entry: its record type as signed decimal text with a
// leading blank (types 50-59 lowered by 40, so they sort with the 10s),
// followed by the 14 key bytes.
std::string order_key_for(std::uint8_t record_type, const RecordKey& key);
std::string order_key_for(const RecordKey& key);

// The entries an entry session has loaded or created, at most 207.
class EntryTable {
 public:
  static constexpr std::size_t capacity = 207;

  // Appends a row; false (and nothing added) when the table is full.
  bool append(EntryRow row);
  void clear() { rows_.clear(); }
  std::size_t size() const { return rows_.size(); }
  bool full() const { return rows_.size() >= capacity; }
  std::span<EntryRow> rows() { return rows_; }
  std::span<const EntryRow> rows() const { return rows_; }
  EntryRow& row(std::size_t i) { return rows_.at(i - 1); }  // from 1
  const EntryRow& row(std::size_t i) const { return rows_.at(i - 1); }

  // Orders the rows by order_key with the system's Shell sort.
  void sort();

 private:
  std::vector<EntryRow> rows_;
};

}  // namespace vocato::records
