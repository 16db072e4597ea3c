#pragma once

#include <optional>
#include <string>

#include "platform/record_file.h"

namespace vocato::guide {

// One 86-byte record of HELP.SCN: the page it belongs to, its screen row,
// the number of line records after a page's head record, and 77 characters
// of text. The numbers are decimal text; what is not a number reads as 0.
struct HelpScreenRecord {
  static constexpr std::size_t size = 86;
  static constexpr std::size_t text_width = 77;

  int page = 0;
  int row = 0;
  int line_count = 0;
  std::string text;
};

// HELP.SCN, read by record number. A file that is missing holds no records.
class HelpScreenFile {
 public:
  explicit HelpScreenFile(std::optional<platform::RecordFile> file) : file_(std::move(file)) {}

  long record_count() const { return file_ ? file_->record_count() : 0; }
  // Record `number` (from 1); one past the end of the file reads as page 0.
  HelpScreenRecord record(long number) const;

 private:
  std::optional<platform::RecordFile> file_;
};

}  // namespace vocato::guide
