#pragma once

#include <string>
#include <string_view>

#include "platform/drives.h"
#include "records/help_text_record.h"

namespace vocato {

class Toolkit;

// A help-text file of HelpTextRecords, read in pages of 20 records.
class HelpTextFile {
 public:
  static constexpr int lines_per_page = records::HelpTextRecord::lines_per_page;

  explicit HelpTextFile(platform::RecordFile file) : file_(std::move(file)) {}
  // Opens `name` for reading only: a missing file shows blank lines, as an
  // empty one would, and is never made.
  static HelpTextFile open(platform::Drives& drives, std::string_view name);

  // The text of record `number` (from 1); a record beyond the end of the
  // file is a blank line.
  std::string line(long number) const;
  // Line `line` (1-20) of page `page` (from 1).
  std::string page_line(int page, int line_number) const {
    return line(static_cast<long>(lines_per_page) * page + line_number - lines_per_page);
  }

 private:
  platform::RecordFile file_;
};

// Clears the screen, writes lines first_line..20 of the page at rows
// first_line..20, column 2, then waits for a key on prompt_row. The caller
// redraws its own screen afterwards.
void show_help(Toolkit& toolkit, const HelpTextFile& file, int page, int first_line,
               int prompt_row);

}  // namespace vocato
