/*
 * Formats and reads the decimal numbers embedded in keys and fixed-width fields, and compares
 * texts byte by byte. None of these functions reports an error: unusable input becomes 0 or is cut
 * to fit.
 */
#include "records/decimal_text.h"

#include <algorithm>
#include <cstring>

namespace vocato::records {

std::string signed_decimal_text(long value) {
  if (value < 0) return std::to_string(value);
  return " " + std::to_string(value);
}

int decimal_value(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  int value = 0;
  // Nine digits reach at most 999999999, which fits a 32-bit int, so the multiplication cannot
  // overflow.
  for (int digits = 0; i < text.size() && digits < 9; ++i, ++digits) {
    if (text[i] < '0' || text[i] > '9') break;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::string decimal_field(int value, int width, char fill) {
  std::string digits = std::to_string(value < 0 ? 0 : value);
  const auto w = static_cast<std::size_t>(width < 0 ? 0 : width);
  // 123 in width 2 becomes "23"; a negative value has already become 0.
  if (digits.size() > w) return digits.substr(digits.size() - w);
  return std::string(w - digits.size(), fill) + digits;
}

int compare_bytes(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  // memcmp compares as unsigned char, which is the order the files rely on.
  if (common > 0) {
    // Only the sign of this result has meaning.
    if (const int c = std::memcmp(a.data(), b.data(), common); c != 0) return c;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace vocato::records
