/*
 * Turns résumé lines into UTF-8 text and replaces a whole file with such text. The two halves meet
 * only in a vector of strings, so a text laid out once can be written again under another name.
 */
#include "output/export_file.h"

#include <algorithm>
#include <cstdint>
#include <span>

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

void replace_text_file(platform::Drives& drives, std::string_view name,
                       const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  // The whole text is one record of its own length in the new copy.
  platform::FileCommit commit(drives);
  // An empty text still asks for a record length of 1 and then skips the write; {"new", "lines"}
  // gives 5 + 7 = 12 bytes.
  platform::RecordFile& file = commit.add(name, std::max<std::size_t>(text.size(), 1));
  if (!text.empty()) {
    file.write(1, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  }
  commit.commit();
}

}  // namespace vocato::output
