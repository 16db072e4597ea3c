#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vocato::platform {

// The Unicode character a PC screen shows for a PC character set code.
char32_t cp437_to_unicode(std::uint8_t ch);
// The PC character set code 128-255 of a typed character beyond ASCII, or
// nullopt when the PC character set does not hold it.
std::optional<std::uint8_t> cp437_from_unicode(char32_t ch);
// Screen text in the PC character set as UTF-8, every code as its glyph.
std::string cp437_to_utf8(std::string_view pc_text);
// Printed text as UTF-8: codes below 128 (line ends, form feeds, tabs and
// ASCII) pass unchanged, the others become their Unicode characters.
std::string cp437_printable_to_utf8(std::string_view pc_text);
// UTF-8 text for the screen: ASCII passes, a character the PC character set
// holds becomes its code, any other character or stray byte becomes "?".
std::string utf8_to_cp437_shown(std::string_view text);

}  // namespace vocato::platform
