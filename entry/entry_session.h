#pragma once

#include <bitset>

#include "entry/journal.h"
#include "records/entry_table.h"
#include "records/header_record.h"
#include "records/record_key.h"
#include "records/sort_value.h"

namespace vocato::entry {

// The working state of one entry session, from a choice in the first menu
// to Save or Abort: what has been loaded and changed, and the header the
// save will write.
struct EntrySession {
  records::PersonCode person_code{};
  // Read at the start, changed by the demographics page and by Save.
  records::HeaderRecord header;
  records::EntryTable table;
  Journal journal;
  // The sort value computed last; a group without a key date takes it.
  records::SortBytes sort_bytes = records::session_start_sort_bytes;
  // A journalled group carried a change mark: Save/Abort is offered.
  bool pending_changes = false;
  // A record of type 51-59 or 70-79 was journalled: Save recomputes the
  // skill usage from every skill-bearing section.
  bool skill_summary = false;
  // Sections whose stored rows are in the table (by section number).
  std::bitset<32> loaded_sections;
};

}  // namespace vocato::entry
