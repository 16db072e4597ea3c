/*
 * Trims, pads, formats and tests text byte by byte, treating only the space, and in is_blank the
 * tab, as blank.
 */
#include "common/text.h"

#include <algorithm>

namespace vocato {

void trim_right(std::string& text) {
  const auto last = text.find_last_not_of(' ');
  // All-space text has no last character to keep and is erased from 0.
  text.erase(last == std::string::npos ? 0 : last + 1);
}

std::string trimmed_right(std::string_view text) {
  std::string out(text);
  trim_right(out);
  return out;
}

std::string padded(std::string_view text, std::size_t width) {
  // Width 3 makes "ab" into "ab " and cuts "abcd" to "abc".
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string number_text(long value) {
  // 5 gives " 5" and -5 gives "-5"; zero takes the space too.
  return value >= 0 ? " " + std::to_string(value) : std::to_string(value);
}

bool is_all_spaces(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

bool is_blank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return out;
}

std::string drive_text(char drive) {
  return std::string(1, drive);
}

}  // namespace vocato
