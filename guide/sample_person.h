#pragma once

#include "common/program.h"
#include "guide/help_screen_file.h"

namespace vocato::guide {

// The sample person Lee B. Example fills pages 1 to 17 of HELP.SCN.
inline constexpr int sample_page_count = 17;

// Opens HELP.SCN for reading; a missing file has no pages.
HelpScreenFile open_sample(ProgramContext& ctx);
// Record `number` of the sample, read under the installed error trap; a
// record that could not be read is one of no page.
HelpScreenRecord read_sample_record(ProgramContext& ctx, const HelpScreenFile& file, long number);

// Shows page `page`: each of its lines at its row from column 1. The search
// for the page's head record stops at the end of the file, so a page that
// is not there shows nothing.
void show_sample_page(ProgramContext& ctx, const HelpScreenFile& file, int page);

// Pages through the sample from page 1 until "Quit".
void review_sample(ProgramContext& ctx);

}  // namespace vocato::guide
