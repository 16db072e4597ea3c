#pragma once

#include "common/program.h"
#include "records/screen_definitions.h"

namespace vocato::guide {

// The sample person Lee B. Example fills pages 1 to 17 of HELP.SCN.
inline constexpr int sample_page_count = 17;

// HELP.SCN, read once; a missing or unreadable file has no pages.
records::ScreenDefinitions read_sample(ProgramContext& ctx);

// Shows page `page`: each of its lines at its row from column 1. A page the
// file does not hold shows nothing.
void show_sample_page(Toolkit& toolkit, const records::ScreenDefinitions& sample, int page);

// Pages through the sample from page 1 until "Quit".
void review_sample(ProgramContext& ctx);

}  // namespace vocato::guide
