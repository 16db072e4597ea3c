#pragma once

#include <chrono>
#include <string>

namespace vocato::platform {

// A key as the system sees it: one character, or for an extended key the
// character 0 followed by the key's scan code.
using Key = std::string;

// Codes of the ordinary keys the programs give a meaning to.
namespace ascii {
inline constexpr char ctrl_a = 1;
inline constexpr char ctrl_c = 3;
inline constexpr char ctrl_f = 6;
inline constexpr char ctrl_g = 7;
inline constexpr char backspace = 8;
inline constexpr char tab = 9;
inline constexpr char enter = 13;
inline constexpr char escape = 27;
inline constexpr char space = ' ';
}  // namespace ascii

// Scan codes of the extended keys.
namespace scan {
inline constexpr char shift_tab = 15;
inline constexpr char f1 = 59, f2 = 60, f3 = 61, f4 = 62, f5 = 63, f6 = 64, f7 = 65, f8 = 66,
                      f9 = 67, f10 = 68;
inline constexpr char home = 71, up = 72, page_up = 73, left = 75, right = 77, end = 79, down = 80,
                      page_down = 81, ins = 82, del = 83;
}  // namespace scan

inline Key extended_key(char scan_code) {
  return Key{'\0', scan_code};
}
inline Key char_key(char c) {
  return Key(1, c);
}

// Any extended key.
inline bool is_extended(const Key& key) {
  return key.size() == 2 && key[0] == '\0';
}
// The extended key with `scan_code`.
inline bool is_extended(const Key& key, char scan_code) {
  return is_extended(key) && key[1] == scan_code;
}
// The ordinary key `c`.
inline bool is_char(const Key& key, char c) {
  return key.size() == 1 && key[0] == c;
}

// The letter `capital` (A to Z) typed in either case.
inline bool is_letter(const Key& key, char capital) {
  return key.size() == 1 && (key[0] == capital || key[0] == capital - 'A' + 'a');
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
