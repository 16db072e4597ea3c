/*
 * Reads help records one at a time and shows a page of them on a cleared screen. A missing file
 * becomes an unopened RecordFile, for which line() returns the same default record as for a number
 * out of range.
 */
#include "common/help_text.h"

#include "common/toolkit.h"

namespace vocato {

HelpTextFile HelpTextFile::open(platform::Drives& drives, std::string_view name) {
  if (!drives.exists(name)) return HelpTextFile(platform::RecordFile());
  return HelpTextFile(drives.open(name, records::HelpTextRecord::size, platform::OpenMode::input));
}

std::string HelpTextFile::line(long number) const {
  records::HelpTextRecord record;
  if (file_.is_open() && number >= 1 && number <= file_.record_count()) {
    record.read_from(file_, number);
  }
  return record.line_text();
}

void show_help(Toolkit& toolkit, const HelpTextFile& file, int page, int first_line,
               int prompt_row) {
  toolkit.clear_screen();
  // A line's number is also its row, so starting at 2 leaves row 1 blank.
  for (int i = first_line; i <= HelpTextFile::lines_per_page; ++i) {
    toolkit.print_at(i, 2, file.page_line(page, i));
  }
  toolkit.wait_any_key(prompt_row);
}

}  // namespace vocato
