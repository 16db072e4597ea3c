#include "output/screen_page.h"

namespace vocato::output {

ScreenPage lay_out_screen_page(const ResumeLines& lines, long first) {
  ScreenPage page;
  const auto n = static_cast<long>(lines.size());
  int slot = 1;
  long r = first < 1 ? 1 : first;
  for (; slot <= page_slots && r <= n; ++r) {
    const records::ResumeLine& line = lines[static_cast<std::size_t>(r - 1)];
    if (const int blanks = blank_lines_before(line); blanks > 0) {
      // Slot 18 is the frame's row: a line that would land there waits for
      // the next page, with its blank slots before it.
      if (slot + blanks > page_slots) break;
      slot += blanks;
    }
    if (line.line_text().front() == '\0') continue;
    if (line.flag() == records::line_flag::heading && slot > 1 &&
        line.block_lines() + 1 > page_slots - slot) {
      break;
    }
    page.lines.push_back({slot, r});
    ++slot;
  }
  page.next_record = r;
  return page;
}

}  // namespace vocato::output
