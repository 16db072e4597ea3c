/*
 * Fills, clips and scrolls the character grid in memory; nothing here calls flush(), so showing
 * the result is left to the caller. Cells lie row after row in one array, which lets whole rows be
 * copied as runs of cols cells.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cstddef>

namespace vocato::platform {

Screen::Screen() {
  cells_.fill(Cell{});
}

const Cell& Screen::at(int row, int col) const {
  // Static, so that the reference returned for a place outside the grid stays valid after the
  // call.
  static const Cell outside{};
  return is_inside(row, col) ? cells_[cell_index(row, col)] : outside;
}

void Screen::put_run(int row, int col, std::string_view chars, std::uint8_t fg, std::uint8_t bg) {
  if (row < 1 || row > rows || col > cols || chars.empty()) return;
  if (col < 1) {
    // From column -1, two characters fall on columns -1 and 0, and 1 - (-1) = 2 are dropped.
    const std::size_t before = static_cast<std::size_t>(1 - col);
    if (before >= chars.size()) return;
    chars.remove_prefix(before);
    col = 1;
  }
  const int room = cols - col + 1;
  const std::size_t count = std::min(static_cast<std::size_t>(room), chars.size());
  std::transform(chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(count),
                 cells_.begin() + static_cast<std::ptrdiff_t>(cell_index(row, col)),
                 [fg, bg](char c) {
                   return Cell{static_cast<std::uint8_t>(c), fg, bg};
                 });
}

void Screen::clear(std::uint8_t fg, std::uint8_t bg) {
  // One row is filled and copied down: a three-byte cell keeps the compiler
  // from filling the whole grid in wide stores.
  const auto first_row_end = cells_.begin() + cols;
  std::fill(cells_.begin(), first_row_end, Cell{' ', fg, bg});
  for (auto row = first_row_end; row != cells_.end(); row += cols) {
    std::copy(cells_.begin(), first_row_end, row);
  }
  cursor_row_ = 1;
  cursor_col_ = 1;
}

void Screen::scroll_up(int top, int bottom, Cell fill) {
  top = std::max(top, 1);
  bottom = std::min(bottom, rows);
  if (top > bottom) return;
  const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(cell_index(top, 1));
  const auto last_row = cells_.begin() + static_cast<std::ptrdiff_t>(cell_index(bottom, 1));
  // The target lies before the source, so a forward copy reads each cell before overwriting it.
  // With top equal to bottom the range is empty and only the fill acts.
  std::copy(first + cols, last_row + cols, first);
  std::fill(last_row, last_row + cols, fill);
}

void Screen::beep() {
  ++beeps_;
  ring_bell();
}

}  // namespace vocato::platform
