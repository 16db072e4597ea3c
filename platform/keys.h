#pragma once

#include <chrono>
#include <string>

namespace vocato::platform {

// A key as the system sees it: one character, or for an extended key the
// character 0 followed by the key's scan code.
using Key = std::string;

// Scan codes of the extended keys.
namespace scan {
inline constexpr char f1 = 59, f2 = 60, f3 = 61, f4 = 62, f5 = 63, f6 = 64, f7 = 65, f8 = 66,
                      f9 = 67, f10 = 68;
inline constexpr char home = 71, up = 72, page_up = 73, left = 75, right = 77, end = 79, down = 80,
                      page_down = 81, ins = 82, del = 83;
}  // namespace scan

inline Key extended_key(char scan_code) {
  return Key{'\0', scan_code};
}

// A key that types a character: the codes 32 to 126 and the PC character
// set's 128 to 255 (letters with accents among them).
inline bool types_a_character(const Key& key) {
  if (key.size() != 1) return false;
  const auto code = static_cast<unsigned char>(key[0]);
  return (code >= 32 && code <= 126) || code >= 128;
}

// The keyboard: the next key, without echo.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // Waits for the next key and returns its code.
  virtual Key next_key() = 0;
  // Waits up to `timeout` for a key to be ready without reading it. Sources
  // without a person at the keyboard answer false at once, so animations run
  // without delay and are never cut short.
  virtual bool key_ready(std::chrono::milliseconds timeout) = 0;
};

}  // namespace vocato::platform
