#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/byte_field.h"
#include "records/record_bytes.h"

namespace vocato::records {

inline constexpr std::string_view resume_text_file_name = "RESTEXT.DAT";  // current drive

// What the first byte of a résumé line tells the output program.
namespace line_flag {
inline constexpr std::uint8_t header = 12;  // form feed: a line of the résumé header
inline constexpr std::uint8_t heading = '_';
inline constexpr std::uint8_t ordinary = ' ';
inline constexpr std::uint8_t one_blank_before = '1';  // "1".."9": that many blank lines first
}  // namespace line_flag

// One 83-byte line of RESTEXT.DAT: flag, the line count of the paragraph
// last written under a heading, and 80 characters of text.
class ResumeLine : public RecordBytes<83> {
 public:
  static constexpr int flag_position = 1;
  static constexpr int block_lines_position = 2;
  static constexpr Field text_field = bytes_at(4, 83);
  static constexpr int text_width = 80;

  ResumeLine() : ResumeLine(line_flag::ordinary, "") {}  // a blank line
  ResumeLine(std::uint8_t flag, std::string_view text) : RecordBytes(' ') {
    set_flag(flag);
    set_block_lines(0);
    set_text(text_field, text);
  }

  std::uint8_t flag() const { return byte_at(flag_position); }
  void set_flag(std::uint8_t flag) { set_byte_at(flag_position, flag); }
  std::int16_t block_lines() const { return int16_at(block_lines_position); }
  void set_block_lines(std::int16_t lines) { set_int16_at(block_lines_position, lines); }
  std::string line_text() const { return text(text_field); }
  void set_line_text(std::string_view line) { set_text(text_field, line); }
};

static_assert(sizeof(ResumeLine) == 83);

}  // namespace vocato::records
