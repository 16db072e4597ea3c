/*
 * Builds and numbers the rows of a form section from a person's sorted index. A form's key fields
 * give the type and part pairs that belong to it; the index is searched once per type, and entries
 * with other parts are passed over. Matching entries are appended to the shared table, which is
 * then sorted and renumbered as a whole, so rows loaded earlier for other sections can get new
 * numbers too.
 */
#include "history/entry_rows.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "records/index_entry.h"
#include "records/keyed_lookup.h"

namespace vocato::history {

namespace {

constexpr int past_position_first_page = 10;
constexpr int past_position_second_page = 11;

// Rows a page of the section holds before the position starts over; 0 for
// sections whose position never starts over.
int rows_per_page(int section) {
  switch (section) {
    case 3:
    case past_position_first_page:
      return 4;
    case 4:
    case 5:
    case 6:
    case 13:
    case 14:
    case 15:
      return 6;
    case 17:
      return 2;
    default:
      return 0;
  }
}

}  // namespace

std::vector<GroupKind> key_fields_of(const records::FieldList& fields) {
  std::vector<GroupKind> kinds;
  for (const records::FieldDescriptor& field : fields.fields()) {
    if (field.is_key())
      kinds.push_back({static_cast<std::uint8_t>(field.record_type()),
                       static_cast<std::uint8_t>(field.part_number())});
  }
  return kinds;
}

void sort_and_renumber(records::EntryTable& table) {
  table.sort();
  int occurrence = 0;
  int past_occurrence = 0;  // carried across the groups of sections 10 and 11
  bool past_seen = false;
  int position = 0;
  // Starts at a value none of the numbered sections has, so the first row opens a group.
  int group_section = -1;
  std::uint16_t entry_sort_value = 0;
  for (records::EntryRow& row : table.rows()) {
    const bool past =
        row.section == past_position_first_page || row.section == past_position_second_page;
    const std::uint16_t sort_value = row.key().sort_value();
    if (row.section != group_section) {
      group_section = row.section;
      position = 0;
      if (row.section == past_position_first_page) past_seen = true;
      // Two past positions sort into groups of sections 10, 11, 10, 11 and get pages 1, 1, 2, 2:
      // each group takes up the carried count, and only a section 10 row raises it.
      occurrence = past && past_seen ? past_occurrence : 0;
    } else if (row.section == past_position_first_page && sort_value != entry_sort_value) {
      // A page of past positions holds one position, and an empty part is
      // never stored: the next position starts a page even when this one
      // has fewer than four parts.
      position = 0;
    }
    entry_sort_value = sort_value;
    ++position;
    const int limit = rows_per_page(row.section);
    // The fifth row of section 3 would be position 5; past the limit of 4 it becomes position 1,
    // and the next line then counts page 2.
    if (limit != 0 && position > limit) position = 1;
    if (position == 1 && row.section != past_position_second_page) ++occurrence;
    if (past && past_seen) past_occurrence = occurrence;
    row.position = position;
    row.occurrence = occurrence;
  }
}

bool load_section_rows(records::EntryTable& table, const platform::RecordFile& person_index, long n,
                       const records::PersonCode& person_code, int section,
                       std::span<const GroupKind> key_fields) {
  // Several key fields can share a type. Each type is kept once, or its records would be appended
  // again for each such field.
  std::vector<std::uint8_t> types;
  for (const GroupKind& kind : key_fields) {
    if (std::find(types.begin(), types.end(), kind.record_type) == types.end())
      types.push_back(kind.record_type);
  }
  bool complete = true;
  for (const std::uint8_t type : types) {
    records::IndexEntry entry;
    for (auto hit = records::find_first(person_index, n, person_code, type); hit.found();
         hit = records::find_next(person_index, n, person_code, type, hit.position)) {
      entry.read_from(person_index, hit.position);
      const records::RecordKey key = entry.key();
      const GroupKind kind{type, key.part_number()};
      // The lookup is given the person and type only, so the part is checked here.
      if (std::find(key_fields.begin(), key_fields.end(), kind) == key_fields.end()) continue;
      if (!table.append({records::order_key_for(key), section, 0, records::EntrySource::history,
                         hit.record, 0})) {
        complete = false;
        break;
      }
    }
  }
  // Rows already appended stay when the table fills up, and they still need their order and
  // numbers.
  sort_and_renumber(table);
  return complete;
}

}  // namespace vocato::history
