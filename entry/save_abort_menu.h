#pragma once

#include "entry/entry_run.h"

namespace vocato::entry {

enum class SaveAbortChoice { saved, more_changes, aborted };

// The Save/Abort menu: Save applies the journal to the person's files while
// "working ..." shows, Make More Changes goes back with the journal kept,
// Abort drops the journal. A Save that fails names the file and the cause
// and offers the menu again with the journal kept.
SaveAbortChoice run_save_abort_menu(EntryRun& run);

// Saves the session; on failure shows why (the files are as they were
// before) and returns false.
bool save_changes(EntryRun& run);

}  // namespace vocato::entry
