#pragma once

#include <vector>

#include "output/resume_lines.h"

namespace vocato::output {

// A screen page has 17 line slots, slot i on row i + 2.
inline constexpr int page_slots = 17;

struct ShownLine {
  int slot = 0;
  long record = 0;  // from 1
  friend bool operator==(const ShownLine&, const ShownLine&) = default;
};

// The lines of the screen page that starts at record `first`, and the first
// record of the page after it. A digit-flagged line keeps its blank slots
// before it and goes to the next page when it would not fit; a heading
// whose block would not fit starts the next page, unless it stands on the
// first slot; a line whose text starts with a NUL takes no slot.
struct ScreenPage {
  std::vector<ShownLine> lines;
  long next_record = 0;
};
ScreenPage lay_out_screen_page(const ResumeLines& lines, long first);

}  // namespace vocato::output
