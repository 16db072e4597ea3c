#pragma once

#include "entry/entry_run.h"
#include "history/page_order.h"

namespace vocato::entry {

// The run an item of the section list starts: item 1 every section, items
// 2 to 16 one section (the present and past positions with their second
// pages); nullopt for the last item, which leaves the list.
std::optional<history::RunBounds> run_of_item(int item);

// The section list, shown afresh on its first item after every run, until
// the user leaves it. Then the Save/Abort menu when there are changes to
// save (Make More Changes comes back to the list), else the journal is
// dropped.
void run_section_list(EntryRun& run);

}  // namespace vocato::entry
