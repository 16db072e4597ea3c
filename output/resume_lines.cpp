/*
 * Reads the composed résumé from its record file and interprets the text and flag of single lines
 * for the code that shows, prints or exports them.
 */
#include "output/resume_lines.h"

#include "records/byte_field.h"

namespace vocato::output {

ResumeLines read_resume_lines(ErrorGuard& guard, const platform::RecordFile& file) {
  ResumeLines lines;
  // A file that is not open gives an empty résumé, not an error.
  if (!file.is_open()) return lines;
  guard.step([&] {
    lines.assign(static_cast<std::size_t>(file.record_count()), records::ResumeLine{});
    // Element i holds record i + 1.
    for (std::size_t i = 0; i < lines.size(); ++i)
      lines[i].read_from(file, static_cast<long>(i + 1));
  });
  return lines;
}

std::string shown_text(const records::ResumeLine& line) {
  return records::trimmed_of_blanks_and_nuls(line.line_text());
}

int blank_lines_before(const records::ResumeLine& line) {
  const std::uint8_t flag = line.flag();
  return flag >= '1' && flag <= '9' ? flag - '0' : 0;
}

}  // namespace vocato::output
