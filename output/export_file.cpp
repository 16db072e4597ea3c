/*
 * Makes the bytes of exported text and puts whole files in place. export_lines and crlf_text only
 * build strings; replace_files stages every file in one FileCommit and commits once all are
 * written.
 */
#include "output/export_file.h"

#include <algorithm>
#include <cstdint>

#include "platform/cp437.h"
#include "platform/file_commit.h"

namespace vocato::output {

std::vector<std::string> export_lines(const ResumeLines& lines) {
  std::vector<std::string> text;
  const std::string blank(records::ResumeLine::text_width, ' ');
  for (const records::ResumeLine& line : lines) {
    // Blank lines go in ahead of their own line, as full-width runs of spaces rather than empty
    // strings.
    for (int k = blank_lines_before(line); k > 0; --k) text.push_back(blank);
    text.push_back(platform::cp437_printable_to_utf8(line.line_text()));
  }
  return text;
}

std::string crlf_text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

void replace_files(platform::Drives& drives, std::span<const ExportedFile> files) {
  platform::FileCommit commit(drives);
  for (const ExportedFile& file : files) {
    // The whole contents are one record of their own length in the new copy.
    platform::RecordFile& copy = commit.add(file.name, std::max<std::size_t>(file.bytes.size(), 1));
    if (!file.bytes.empty()) {
      copy.write(1, std::span(reinterpret_cast<const std::uint8_t*>(file.bytes.data()),
                              file.bytes.size()));
    }
  }
  // An exception from any add or write above skips this, so no old file has been replaced by then.
  commit.commit();
}

}  // namespace vocato::output
