#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/record_file.h"
#include "records/entry_table.h"
#include "records/field_descriptor.h"
#include "records/record_key.h"

namespace vocato::history {

// The record type and part number of a key field of a form: the kind of
// record one group of the form is stored in.
struct GroupKind {
  std::uint8_t record_type = 0;
  std::uint8_t part_number = 0;
  friend bool operator==(const GroupKind&, const GroupKind&) = default;
};

// The kinds of the key fields of a form's field list, in order.
std::vector<GroupKind> key_fields_of(const records::FieldList& fields);

// Sorts the table and numbers its rows. Consecutive rows of one section form
// a group; within it the position runs 1, 2, 3 ... and starts over after a
// page's worth of groups (4 rows for sections 3 and 10, 6 for 4, 5, 6, 13, 14
// and 15, 2 for 17, never for the others). The occurrence, the page, starts
// at 0 in each group and goes up wherever the position starts over. Section
// 11, the second page of a past position, takes the occurrence reached so
// far, and once a section-10 group was seen, later groups of sections 10
// and 11 go on counting, so each past position keeps its own page number.
void sort_and_renumber(records::EntryTable& table);

// Appends a row for each record of the person's index (`n` sorted entries)
// whose type and part are those of one of the section's key fields, found
// with find_first and find_next, then sorts and renumbers. False when the
// table filled up before every record was loaded.
bool load_section_rows(records::EntryTable& table, const platform::RecordFile& person_index, long n,
                       const records::PersonCode& person_code, int section,
                       std::span<const GroupKind> key_fields);

}  // namespace vocato::history
