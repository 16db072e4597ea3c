#include "output/export_file.h"

#include "platform/cp437.h"
#include "platform/file_commit.h"

namespace vocato::output {

std::vector<std::string> export_lines(const ResumeLines& lines) {
  std::vector<std::string> text;
  const std::string blank(records::ResumeLine::text_width, ' ');
  for (const records::ResumeLine& line : lines) {
    for (int k = blank_lines_before(line); k > 0; --k) text.push_back(blank);
    text.push_back(platform::cp437_printable_to_utf8(line.line_text()));
  }
  return text;
}

void replace_text_files(platform::Drives& drives, std::span<const ExportedText> files) {
  platform::FileCommit commit(drives);
  for (const ExportedText& file : files) {
    platform::TextFile& text = commit.add_text(file.name);
    for (const std::string& line : file.lines) text.write_line(line);
  }
  commit.commit();
}

}  // namespace vocato::output
