#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/screen.h"

namespace vocato::testing {

// Whether the screen shows `expected` from (row, col) on: line k of
// `expected` (UTF-8, PC characters as their glyphs) is compared with as
// many cells of row + k - 1 as it has characters. A first line end, as a
// raw-string literal starts with, is left out. A failure names every row
// that differs, with its first differing column, and shows the screen.
//   EXPECT_TRUE(screen_shows(screen, 2, 4, R"(
//   x╔════╗x
//   x╚════╝x)"));
::testing::AssertionResult screen_shows(const platform::Screen& screen, int row, int col,
                                        std::string_view expected);

}  // namespace vocato::testing
