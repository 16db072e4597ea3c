/*
 * Draws on a VirtualScreen and reads the grid back with at(), to check how put_run clips at the
 * left, right and bottom edges and that clear resets both the cells and the cursor.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/virtual_screen.h"

namespace vocato::platform {
namespace {

// The characters of `row` from column 1 to 80.
std::string row_text(const Screen& screen, int row) {
  std::string text;
  for (int col = 1; col <= Screen::cols; ++col) text += static_cast<char>(screen.at(row, col).ch);
  return text;
}

TEST(ScreenPutRun, PutsWhatFallsInsideTheGridAndDropsTheRest) {
  // From column -1, "abcd" loses "ab" to columns -1 and 0; from column -3, "abc" ends at column -1
  // and nothing shows.
  const struct {
    const char* what;
    int row;
    int col;
    const char* chars;
    int shown_row;  // 0: nothing shown anywhere
    std::string row_after;
  } cases[] = {
      {"inside", 3, 5, "abc", 3, std::string(4, '.') + "abc" + std::string(73, '.')},
      {"cut at column 80", 3, 79, "abc", 3, std::string(78, '.') + "ab"},
      {"cut before column 1", 3, -1, "abcd", 3, "cd" + std::string(78, '.')},
      {"wholly left of the grid", 3, -3, "abc", 0, ""},
      {"right of the grid", 3, 81, "abc", 0, ""},
      {"below the grid", 26, 1, "abc", 0, ""},
  };
  for (const auto& c : cases) {
    VirtualScreen screen;
    screen.clear(7, 0);
    // Dots in every cell make a stray write visible in any row, not just the one aimed at.
    for (int row = 1; row <= Screen::rows; ++row) {
      screen.put_run(row, 1, std::string(Screen::cols, '.'), 7, 0);
    }
    screen.put_run(c.row, c.col, c.chars, 14, 1);
    for (int row = 1; row <= Screen::rows; ++row) {
      const std::string expected = row == c.shown_row ? c.row_after : std::string(80, '.');
      EXPECT_EQ(row_text(screen, row), expected) << c.what << ", row " << row;
    }
    if (c.shown_row != 0) {
      // A run cut on the left first shows at column 1, so its colours are looked up there.
      const Cell first = screen.at(c.row, std::max(c.col, 1));
      EXPECT_EQ(first.fg, 14) << c.what;
      EXPECT_EQ(first.bg, 1) << c.what;
    }
  }
}

TEST(ScreenClear, FillsEveryCellWithABlankInTheColoursGiven) {
  VirtualScreen screen;
  // Opposite corners and the cursor are changed first, so a clear that missed either end of the
  // grid or left the cursor alone would fail.
  screen.put(25, 80, Cell{'x', 1, 2});
  screen.put(1, 1, Cell{'y', 1, 2});
  screen.move_cursor(10, 10);
  screen.clear(3, 4);
  for (int row = 1; row <= Screen::rows; ++row) {
    for (int col = 1; col <= Screen::cols; ++col) {
      ASSERT_EQ(screen.at(row, col), (Cell{' ', 3, 4})) << row << "," << col;
    }
  }
  EXPECT_EQ(screen.cursor_row(), 1);
  EXPECT_EQ(screen.cursor_col(), 1);
}

}  // namespace
}  // namespace vocato::platform
