/*
 * Writes and reads text lines in sequence, with `offset_` as the position for both. A read fetches
 * chunks but moves the offset only past the line feed, so the next call fetches the rest again.
 */
#include "platform/text_file.h"

#include <array>
#include <cstdint>

namespace vocato::platform {

namespace {

constexpr std::string_view line_end = "\r\n";

}  // namespace

void TextFile::write_line(std::string_view line) {
  file_.check_fault(Operation::write);
  // Line and line end go out in one write, and the offset moves only after it succeeds, so a
  // failed line can be repeated.
  std::string bytes(line);
  bytes += line_end;
  file_.write_at(offset_, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  offset_ += static_cast<off_t>(bytes.size());
}

std::optional<std::string> TextFile::read_line() {
  file_.check_fault(Operation::read);
  std::string line;
  std::array<std::uint8_t, 256> chunk{};
  for (;;) {
    const std::size_t got = file_.read_at(offset_, chunk);
    if (got == 0) {
      // Empty lines return through the line feed below, so nothing gathered here means the end.
      if (line.empty()) return std::nullopt;
      return line;  // the last line has no line end
    }
    const std::string_view text(reinterpret_cast<const char*>(chunk.data()), got);
    const auto feed = text.find('\n');
    if (feed == std::string_view::npos) {
      line += text;
      offset_ += static_cast<off_t>(got);
      continue;
    }
    line += text.substr(0, feed);
    offset_ += static_cast<off_t>(feed + 1);
    // Checked on the joined line, so a pair split between two chunks is still recognised.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
}

}  // namespace vocato::platform
