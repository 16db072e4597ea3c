#pragma once

#include "entry/entry_run.h"

namespace vocato::entry {

// Ends the present position (first-menu item 2): asks for the month and
// year it ended on the "Enter Date" page, then journals it as the newest
// past position (with that end date) and deletes it as the present one, and
// saves. When every page of past positions is taken the oldest is folded
// into the Additional Past Positions first, after asking whether to ABORT
// when those are full. Nothing changes when the user quits or aborts.
void end_present_position(EntryRun& run);

}  // namespace vocato::entry
