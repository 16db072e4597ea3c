/*
 * Walks a text one UTF-8 character at a time, copying printable characters and writing the bytes
 * of control characters and invalid sequences as escapes.
 */
#include "platform/message_text.h"

#include <cstdint>
#include <cstdio>

#include "platform/utf8.h"

namespace vocato::platform {

namespace {

// Expects one complete decoded character, so a lead byte of 0xC2 has a second byte to test.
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
    // Tested while text remains, so exactly `limit` characters get no dots.
    if (characters == limit) return out + "...";
    const auto character = decode_utf8(text);
    // An undecodable byte is taken alone and counts as one character.
    const std::size_t length = character ? character->length : 1;
    const bool plain = character && !is_control(text.substr(0, length));
    out += plain ? std::string(text.substr(0, length)) : escaped(text.substr(0, length));
    text.remove_prefix(length);
    ++characters;
  }
  return out;
}

}  // namespace vocato::platform
