/*
 * Walks the captured bytes once, giving each character a cell with the attributes in force at that
 * point. A line feed opens a new row, a sequence ending in 'm' updates the attributes, and other
 * bracket sequences are skipped.
 */
#include "platform/curses/test_support/ansi_capture.h"

#include <cstddef>

namespace vocato::platform {

namespace {

struct Attributes {
  int fg = -1;
  int bg = -1;
  bool bold = false;
};

// The list starts with a zero, so empty parameters read as a reset, and "1;;31" gives 1, 0, 31.
std::vector<int> sgr_numbers(std::string_view params) {
  std::vector<int> numbers{0};
  for (char ch : params) {
    if (ch == ';' || ch == ':') {
      numbers.push_back(0);
    } else if (ch >= '0' && ch <= '9') {
      numbers.back() = numbers.back() * 10 + (ch - '0');
    }
  }
  return numbers;
}

void apply_sgr(Attributes& state, const std::vector<int>& numbers) {
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    int n = numbers[i];
    if (n == 0) {
      state = Attributes{};
    } else if (n == 1) {
      state.bold = true;
    } else if (n == 22) {
      state.bold = false;
    } else if (n >= 30 && n <= 37) {
      state.fg = n - 30;
    } else if (n >= 90 && n <= 97) {
      // Bright colours follow the eight plain ones: 93 becomes 11.
      state.fg = n - 90 + 8;
    } else if (n == 39) {
      state.fg = -1;
    } else if (n >= 40 && n <= 47) {
      state.bg = n - 40;
    } else if (n >= 100 && n <= 107) {
      state.bg = n - 100 + 8;
    } else if (n == 49) {
      state.bg = -1;
    } else if ((n == 38 || n == 48) && i + 1 < numbers.size()) {
      int& target = n == 38 ? state.fg : state.bg;
      if (numbers[i + 1] == 5 && i + 2 < numbers.size()) {
        target = numbers[i + 2];
        // Steps over the operands, so in "38;5;1" the 1 sets the colour and is not then read as
        // bold.
        i += 2;
      } else if (numbers[i + 1] == 2) {
        target = -2;  // direct colour: not expected from a 256-colour terminal
        i += 4;
      }
    }
  }
}

// The lead byte alone gives the length: 0xE2 means three bytes. A stray continuation byte counts
// as one.
std::size_t utf8_length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::vector<CapturedRow> parse_capture(std::string_view captured) {
  std::vector<CapturedRow> rows(1);
  Attributes state;
  std::size_t i = 0;
  while (i < captured.size()) {
    char ch = captured[i];
    if (ch == '\n') {
      rows.emplace_back();
      ++i;
    } else if (ch == '\x1b' && i + 1 < captured.size() && captured[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < captured.size() && (captured[end] < 0x40 || captured[end] > 0x7E)) ++end;
      if (end < captured.size() && captured[end] == 'm') {
        apply_sgr(state, sgr_numbers(captured.substr(i + 2, end - i - 2)));
      }
      // Without a final byte, end is the capture's size, so this moves past it and the loop stops.
      i = end + 1;
    } else {
      std::size_t length = utf8_length(static_cast<unsigned char>(ch));
      rows.back().push_back(
          CapturedCell{std::string(captured.substr(i, length)), state.fg, state.bg, state.bold});
      i += length;
    }
  }
  // A closing line feed has already opened an empty row. Only that one is dropped, so "a\n\n"
  // keeps two rows, and empty input gives none.
  if (rows.back().empty()) rows.pop_back();
  return rows;
}

}  // namespace vocato::platform
