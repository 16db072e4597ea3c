#pragma once

#include <bitset>
#include <optional>
#include <span>

#include "history/entry_rows.h"
#include "history/journal.h"
#include "history/person_files_commit.h"
#include "platform/drives.h"
#include "platform/record_file.h"
#include "records/entry_table.h"
#include "records/header_extension.h"
#include "records/header_record.h"
#include "records/record_key.h"
#include "records/sort_value.h"

namespace vocato::history {

// The working state of one entry session, from a choice in the first menu
// to Save or Abort: what has been loaded and changed, and the header the
// save will write.
struct EntrySession {
  records::PersonCode person_code{};
  // Read at the start, changed by the demographics page and by Save.
  records::HeaderRecord header;
  records::HeaderExtension header_extension;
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
  // A Save whose commit failed in a way that may have put its new files in
  // place; the next Save finishes it instead of saving again.
  struct UnfinishedSave {
    PersonFilesUpdate update;
    records::HeaderRecord header;  // the ones it writes
    records::HeaderExtension header_extension;
  };
  std::optional<UnfinishedSave> unfinished_save;
};

// The state before every choice of the first menu: nothing loaded, the
// header read from `header_file` with its saved key tail (10, 255, 255, 1)
// and its extension, the sort value at its start, no journal yet.
EntrySession begin_session(const platform::RecordFile& header_file);
// The same from a header and extension in memory.
EntrySession begin_session(const records::HeaderRecord& header,
                           const records::HeaderExtension& extension = {});

// Opens the journal, empty, when the session has none open yet: the first
// time a form is run.
void open_journal(EntrySession& session, platform::Drives& drives);

// Loads the section's stored rows into the table unless it was loaded
// before in this session (with the .OKY's entries counted); false when the
// table filled up first.
bool load_section(EntrySession& session, const platform::RecordFile& person_index, int section,
                  std::span<const GroupKind> key_fields);

// Leaving the section list: true when there is something to save, so the
// Save/Abort menu is offered; otherwise the journal is closed and deleted.
bool offers_save_menu(EntrySession& session);

}  // namespace vocato::history
