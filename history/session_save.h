#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "history/entry_rows.h"
#include "history/entry_session.h"
#include "history/person_file_set.h"
#include "history/person_files_commit.h"
#include "records/header_record.h"
#include "records/journal_record.h"
#include "records/screen_definitions.h"

namespace vocato::history {

// The key fields of a section's form (record type and part of each group).
using SectionKeyFields = std::function<std::vector<GroupKind>(int section)>;
// Those of the forms read from the screen-definition file, which must
// outlive the function.
SectionKeyFields key_fields_from(const records::ScreenDefinitions& forms);

// The person's files after a Save, byte for byte.
struct SavedFiles {
  records::HeaderRecord header;
  records::HeaderExtension header_extension;
  std::vector<std::uint8_t> header_file;  // .DMO
  std::vector<std::uint8_t> history;      // .OMN
  std::vector<std::uint8_t> index;        // .OKY
};

// What a Save writes, from the files as they are (`header_file`, `history`,
// `index`) and the session: the summaries recomputed over the entry table's
// rows, the journal replayed into the .OMN and .OKY with the index sorted,
// the session's header as record 1 of the .DMO with its saved key tail
// (10, 255, 255, 1) and NUL bytes in the demographics saved as spaces, and
// its extension as record 2 (a .DMO of one record gets it here).
SavedFiles compute_save(const EntrySession& session,
                        std::span<const records::JournalRecord> journal,
                        std::vector<std::uint8_t> header_file, std::vector<std::uint8_t> history,
                        std::vector<std::uint8_t> index);

// Save: when a skill-bearing record was journalled, first loads every
// skill-bearing section not loaded yet, and when a position's page was,
// both pages of every position; then computes the new files and
// replaces the old ones. On success the journal is closed and deleted and
// the session begins again from the header written. A failure (a full disk,
// a missing drive, a read-only directory) names the file and the cause and
// keeps the session with its journal, so that the user can make room and
// save again; the person's files are as they were, or, when the commit
// failed only after it could no longer go back, as this Save makes them:
// the next Save then only finishes it, and never applies the journal twice.
std::optional<FileFailure> save_session(EntrySession& session, PersonFileSet& files,
                                        const SectionKeyFields& key_fields);

// Abort: the journal is closed and deleted, the files stay as they were.
// The next choice begins a new session (begin_session), which drops the
// table's rows and the demographics typed.
void abort_session(EntrySession& session);

}  // namespace vocato::history
