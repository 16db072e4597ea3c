#pragma once

#include "entry/entry_run.h"
#include "history/page_order.h"

namespace vocato::entry {

// A section run edits pages, or prints every page that holds entries.
enum class RunMode { update, print_everything };

// Runs the pages of the sections the bounds name, from the first page of
// the first one: each page is drawn with its values and its page menu
// (Forward Page, Back Page, Update, Print, Quit), and journalled when it is
// left. Printing everything goes through the pages with entries without a
// menu and journals nothing; X at a page's Exit prompt stops it.
void run_sections(EntryRun& run, const history::RunBounds& bounds, RunMode mode);

}  // namespace vocato::entry
