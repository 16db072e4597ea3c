#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vocato::platform {

// One character decoded from UTF-8: its code point and how many bytes it took.
struct Utf8Character {
  char32_t code = 0;
  std::size_t length = 0;
};

// The well-formed UTF-8 character at the start of `text`; nullopt for an
// empty text, a stray continuation byte, an overlong form, a surrogate, a
// code above U+10FFFF or a sequence cut short.
std::optional<Utf8Character> decode_utf8(std::string_view text);
// Appends `c` (a code point of the Basic Multilingual Plane) as UTF-8.
void append_utf8(std::string& out, char32_t c);

}  // namespace vocato::platform
