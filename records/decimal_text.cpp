#include "records/decimal_text.h"

#include <algorithm>
#include <cstring>

namespace vocato::records {

std::string signed_decimal_text(long value) {
  if (value < 0) return std::to_string(value);
  return " " + std::to_string(value);
}

int compare_bytes(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  // memcmp compares as unsigned char, which is the order the files rely on.
  if (common > 0) {
    if (const int c = std::memcmp(a.data(), b.data(), common); c != 0) return c;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace vocato::records
