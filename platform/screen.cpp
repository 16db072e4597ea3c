#include "platform/screen.h"

#include <algorithm>
#include <cstddef>

namespace vocato::platform {

Screen::Screen() {
  cells_.fill(Cell{});
}

const Cell& Screen::at(int row, int col) const {
  static const Cell outside{};
  return is_inside(row, col) ? cells_[cell_index(row, col)] : outside;
}

void Screen::clear(std::uint8_t fg, std::uint8_t bg) {
  cells_.fill(Cell{' ', fg, bg});
  cursor_row_ = 1;
  cursor_col_ = 1;
}

void Screen::scroll_up(int top, int bottom, Cell fill) {
  top = std::max(top, 1);
  bottom = std::min(bottom, rows);
  if (top > bottom) return;
  const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(cell_index(top, 1));
  const auto last_row = cells_.begin() + static_cast<std::ptrdiff_t>(cell_index(bottom, 1));
  std::copy(first + cols, last_row + cols, first);
  std::fill(last_row, last_row + cols, fill);
}

void Screen::beep() {
  ++beeps_;
  ring_bell();
}

}  // namespace vocato::platform
