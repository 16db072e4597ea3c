#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace vocato::testing {

// Row `row` of the screen as PC-character text (80 characters).
std::string row_text(const platform::Screen& screen, int row);
// Columns first..last of a row.
std::string text_at(const platform::Screen& screen, int row, int first, int last);
// The colours of one cell as "fg/bg".
std::string colours_at(const platform::Screen& screen, int row, int col);
// An 80-column row holding `text` from column `col`, blank elsewhere.
std::string row_of(int col, std::string_view text);
// The whole screen, one line per row, UTF-8, for failure messages.
std::string screen_dump(const platform::Screen& screen);

}  // namespace vocato::testing
