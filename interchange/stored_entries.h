#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "interchange/form_sections.h"
#include "platform/record_file.h"
#include "records/history_record.h"
#include "records/record_key.h"

namespace vocato::interchange {

// One entry of a section as the person's files hold it: the records of its
// parts by part number (the header for the demographics), and its place on
// a page (the references stand in three places with parts of their own).
struct StoredEntry {
  int slot = 0;
  std::map<int, std::vector<std::uint8_t>> parts;
};

// The person's history records in index order, read once.
class StoredHistory {
 public:
  // Reads the index entries of `person_code` and their records; an entry that
  // points outside the history file is passed over. Failures throw
  // PlatformError.
  static StoredHistory read(const platform::RecordFile& index, const platform::RecordFile& history,
                            const records::PersonCode& person_code);

  // The entries of `type`, in index order: records of one sort value come
  // together as one entry as long as their parts differ and stand in one
  // place of the page (`slot_of_part`).
  std::vector<StoredEntry> entries(std::uint8_t type,
                                   const std::function<int(int part)>& slot_of_part) const;

  std::size_t size() const { return records_.size(); }

 private:
  std::vector<records::HistoryRecord> records_;
};

// The stored values of one entry's fields, read through its section's form.
class EntryFields {
 public:
  EntryFields(const StoredEntry& entry, const SectionLayout& layout)
      : entry_(entry), layout_(layout) {}

  // A text field as stored (PC characters), without the spaces and NUL
  // bytes that pad it; "" for a part that is not stored.
  std::string text(int field) const;
  // A date, year or skill field: the 16-bit integer at its place.
  std::int16_t number(int field) const;

 private:
  const std::vector<std::uint8_t>* record_of(int field) const;

  const StoredEntry& entry_;
  const SectionLayout& layout_;
};

}  // namespace vocato::interchange
