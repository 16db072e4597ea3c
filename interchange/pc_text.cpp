/*
 * Converts UTF-8 one character at a time, trying printable ASCII, then the PC set, then the
 * nearest letter; the rest is collected as dropped.
 */
#include "interchange/pc_text.h"

#include "interchange/letter_fold.h"
#include "platform/cp437.h"
#include "platform/utf8.h"

namespace vocato::interchange {

PcText pc_text_from_utf8(std::string_view utf8) {
  PcText text;
  // Each character yields at most one byte, so the input's length is enough.
  text.bytes.reserve(utf8.size());
  std::size_t at = 0;
  while (at < utf8.size()) {
    const auto decoded = platform::decode_utf8(utf8.substr(at));
    // An undecodable byte counts as one dropped character, so the loop still advances.
    const std::size_t length = decoded ? decoded->length : 1;
    const char32_t code = decoded ? decoded->code : 0;
    if (code >= 32 && code <= 126) {
      text.bytes += static_cast<char>(code);
    } else if (const auto pc = decoded ? platform::cp437_from_unicode(code) : std::nullopt) {
      text.bytes += static_cast<char>(*pc);
    } else if (const auto nearest = decoded ? nearest_pc_letter(code) : std::nullopt) {
      text.bytes += static_cast<char>(*nearest);
      text.folded.push_back({std::string(utf8.substr(at, length)), *nearest});
    } else {
      text.dropped.append(utf8.substr(at, length));
    }
    at += length;
  }
  return text;
}

}  // namespace vocato::interchange
