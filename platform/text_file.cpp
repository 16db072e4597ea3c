/*
 * Writes and reads lines of text over an open file, with one offset that both directions share and
 * advance. The first read of a file within whole_file_limit copies all its bytes, and later reads
 * cut lines from that copy; a longer file is read in chunks at the offset. Bytes written after the
 * copy is taken do not show up in later reads.
 */
#include "platform/text_file.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vocato::platform {

namespace {

constexpr std::string_view line_end = "\r\n";

}  // namespace

void TextFile::write_line(std::string_view line) {
  file_.check_fault(Operation::write);
  std::string bytes(line);
  bytes += line_end;
  // The line and its end go out in one call, and offset_ moves only once that returns, so after a
  // throw the next line starts at the same place.
  file_.write_at(offset_, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  offset_ += static_cast<off_t>(bytes.size());
}

std::optional<std::string> TextFile::read_line() {
  file_.check_fault(Operation::read);
  if (!held_ && file_.length() <= whole_file_limit) {
    std::string bytes(static_cast<std::size_t>(file_.length()), '\0');
    bytes.resize(file_.read_at(0, {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()}));
    held_ = std::move(bytes);
  }
  return held_ ? next_held_line() : next_line_on_disk();
}

std::optional<std::string> TextFile::next_held_line() {
  const std::string_view rest =
      std::string_view(*held_).substr(std::min(static_cast<std::size_t>(offset_), held_->size()));
  if (rest.empty()) return std::nullopt;
  const auto feed = rest.find('\n');
  std::string line(rest.substr(0, feed));
  if (feed == std::string_view::npos) {
    offset_ += static_cast<off_t>(rest.size());
    return line;  // the last line has no line end
  }
  offset_ += static_cast<off_t>(feed + 1);
  // Takes off one carriage return only: "A\r\r\n" gives "A\r".
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::optional<std::string> TextFile::next_line_on_disk() {
  std::string line;
  std::array<std::uint8_t, 256> chunk{};
  for (;;) {
    const std::size_t got = file_.read_at(offset_, chunk);
    if (got == 0) {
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
    // Bytes after the feed are dropped and read again next time: for "A\r\nB" the offset goes from
    // 0 to 3.
    offset_ += static_cast<off_t>(feed + 1);
    // Tested on the joined line, since the carriage return may have ended the previous chunk.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
}

}  // namespace vocato::platform
