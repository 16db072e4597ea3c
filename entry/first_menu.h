#pragma once

#include "entry/entry_run.h"

namespace vocato::entry {

// The first menu of data entry, until Quit: Add/Update (every section in
// turn for a person without history, then the section list), ending the
// present position and printing every section, which need a history. Each
// choice starts a new entry session.
void run_first_menu(EntryRun& run);

}  // namespace vocato::entry
