/*
 * Turns a directory path into text for a PC screen of limited width. The path is made absolute and
 * normalized, then converted to one byte per character, and only then measured and cut, so that
 * the width counts screen positions and not UTF-8 bytes.
 */
#include "output/shown_path.h"

#include <cstdint>
#include <optional>
#include <system_error>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace vocato::output {

namespace {

std::string pc_text_of_utf8(std::string_view text) {
  std::string pc;
  while (!text.empty()) {
    const std::optional<platform::Utf8Character> character = platform::decode_utf8(text);
    std::optional<std::uint8_t> code;
    // Control characters and 0x7f match neither branch and end up as '?'.
    if (character && character->code >= 0x20 && character->code < 0x7f) {
      code = static_cast<std::uint8_t>(character->code);
    } else if (character && character->code >= 0x80) {
      code = platform::cp437_from_unicode(character->code);
    }
    pc += code ? static_cast<char>(*code) : '?';
    // A byte that cannot be decoded is skipped alone, so the loop always moves on.
    text.remove_prefix(character ? character->length : 1);
  }
  return pc;
}

}  // namespace

std::string shown_path(const std::filesystem::path& directory, std::size_t width) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(directory, ec);
  if (ec) absolute = directory;
  std::string text = pc_text_of_utf8(absolute.lexically_normal().string());
  // A directory path ends without a separator.
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  const std::string cut = "...";
  if (text.size() > width && width > cut.size()) {
    // The end of the path is kept: at width 10, "..." is followed by the last 7 characters.
    text = cut + text.substr(text.size() - (width - cut.size()));
  }
  return text;
}

}  // namespace vocato::output
