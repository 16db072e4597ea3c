#include "platform/message_text.h"

#include <cstdint>
#include <cstdio>

namespace vocato::platform {

namespace {

// Length of the well-formed UTF-8 sequence that starts `text`, 0 when it is
// not one (a stray continuation byte, an overlong form, a surrogate, a cut
// sequence).
std::size_t utf8_sequence_length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (overlong || surrogate || code > 0x10FFFF) return 0;
  return length;
}

bool is_control(std::string_view character) {
  const auto lead = static_cast<std::uint8_t>(character[0]);
  if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
  // U+0080 to U+009F, the C1 controls.
  return lead == 0xC2 && static_cast<std::uint8_t>(character[1]) < 0xA0;
}

std::string escaped(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(static_cast<std::uint8_t>(c)));
    out += hex;
  }
  return out;
}

}  // namespace

std::string excerpt_for_message(std::string_view text, std::size_t limit) {
  std::string out;
  std::size_t characters = 0;
  while (!text.empty()) {
    if (characters == limit) return out + "...";
    std::size_t length = utf8_sequence_length(text);
    const bool plain = length > 0 && !is_control(text.substr(0, length));
    if (length == 0) length = 1;
    out += plain ? std::string(text.substr(0, length)) : escaped(text.substr(0, length));
    text.remove_prefix(length);
    ++characters;
  }
  return out;
}

}  // namespace vocato::platform
