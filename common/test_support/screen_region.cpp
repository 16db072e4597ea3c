/*
 * Compares a region of the screen with a picture written as UTF-8 text. The expected text is cut
 * into lines and decoded, then each character is checked against the Unicode value of its cell.
 * Differences are collected over all lines before the result is made, so one failure shows them
 * together.
 */
#include "common/test_support/screen_region.h"

#include <string>
#include <vector>

#include "common/test_support/screen_text.h"
#include "platform/cp437.h"
#include "platform/utf8.h"

namespace vocato::testing {

namespace {

// The Unicode characters of a UTF-8 text; a byte that starts no whole
// character counts as U+FFFD.
std::u32string decode(std::string_view text) {
  std::u32string out;
  while (!text.empty()) {
    const auto character = platform::decode_utf8(text);
    out += character ? character->code : U'\uFFFD';
    // Stepping one byte past an undecodable one keeps the loop moving and picks up again at the
    // next whole character.
    text.remove_prefix(character ? character->length : 1);
  }
  return out;
}

// The views point into the caller's text, which must outlive them. Only the first line end is
// dropped: "\na\n\nb" gives "a", "" and "b". A line end at the very end adds no empty line.
std::vector<std::string_view> lines_of(std::string_view text) {
  if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

::testing::AssertionResult screen_shows(const platform::Screen& screen, int row, int col,
                                        std::string_view expected) {
  std::string differences;
  const std::vector<std::string_view> lines = lines_of(expected);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const int r = row + static_cast<int>(k);
    const std::u32string wanted = decode(lines[k]);
    const int last = col + static_cast<int>(wanted.size()) - 1;
    // An empty expected line has no characters to compare, so it accepts whatever its row shows.
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      const int c = col + static_cast<int>(i);
      // The column is tested first, so a cell beyond column 80 counts as a difference without
      // being read.
      if (c <= platform::Screen::cols &&
          platform::cp437_to_unicode(screen.at(r, c).ch) == wanted[i]) {
        continue;
      }
      differences += "row " + std::to_string(r) + " from column " + std::to_string(c) +
                     ": expected |" + std::string(lines[k]) + "|\n" + std::string(10, ' ') +
                     "   shown |" + platform::cp437_to_utf8(text_at(screen, r, col, last)) + "|\n";
      // One report per row is enough, since it already shows the whole expected and shown line.
      break;
    }
  }
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the screen differs at (" << row << ", " << col << ") on:\n"
         << differences << screen_dump(screen);
}

}  // namespace vocato::testing
