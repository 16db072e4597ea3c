/*
 * Turns screen cells into strings that tests can compare or print. row_text and screen_dump build
 * on text_at, which keeps the raw PC-character bytes; only the dump converts to UTF-8.
 */
#include "common/test_support/screen_text.h"

#include "platform/cp437.h"

namespace vocato::testing {

std::string text_at(const platform::Screen& screen, int row, int first, int last) {
  std::string text;
  for (int col = first; col <= last; ++col) text += static_cast<char>(screen.at(row, col).ch);
  return text;
}

std::string row_text(const platform::Screen& screen, int row) {
  return text_at(screen, row, 1, platform::Screen::cols);
}

std::string colours_at(const platform::Screen& screen, int row, int col) {
  const auto& cell = screen.at(row, col);
  return std::to_string(cell.fg) + "/" + std::to_string(cell.bg);
}

std::string row_of(int col, std::string_view text) {
  std::string row(platform::Screen::cols, ' ');
  row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  // Text running past the edge makes the row longer, so it is cut back: "ABCD" at column 79 gives
  // 82 characters, of which "AB" stays.
  row.resize(platform::Screen::cols);
  return row;
}

std::string screen_dump(const platform::Screen& screen) {
  std::string out;
  for (int row = 1; row <= platform::Screen::rows; ++row) {
    out += (row < 10 ? " " : "") + std::to_string(row) + "|" +
           platform::cp437_to_utf8(row_text(screen, row)) + "|\n";
  }
  return out;
}

}  // namespace vocato::testing
