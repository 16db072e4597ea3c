/*
 * Keeps the grid, cursor and bell count that a backend presents, with the cells stored row by row
 * in one array. Writes outside the grid are dropped, reads there give a default cell, and cursor
 * positions are clamped to the nearest edge.
 */
#include "platform/screen.h"

namespace vocato::platform {

namespace {
bool inside(int row, int col) {
  return row >= 1 && row <= Screen::rows && col >= 1 && col <= Screen::cols;
}
// Needs a position that passed inside(): row 2, column 1 is index 80, and the last cell is 1999.
std::size_t index_of(int row, int col) {
  return static_cast<std::size_t>(row - 1) * Screen::cols + static_cast<std::size_t>(col - 1);
}
}  // namespace

Screen::Screen() {
  cells_.fill(Cell{});
}

void Screen::put(int row, int col, Cell cell) {
  if (inside(row, col)) cells_[index_of(row, col)] = cell;
}

const Cell& Screen::at(int row, int col) const {
  // Static, so the returned reference stays valid after the call.
  static const Cell outside{};
  return inside(row, col) ? cells_[index_of(row, col)] : outside;
}

void Screen::clear(std::uint8_t fg, std::uint8_t bg) {
  cells_.fill(Cell{' ', fg, bg});
  cursor_row_ = 1;
  cursor_col_ = 1;
}

void Screen::move_cursor(int row, int col) {
  cursor_row_ = row < 1 ? 1 : (row > rows ? rows : row);
  cursor_col_ = col < 1 ? 1 : (col > cols ? cols : col);
}

void Screen::beep() {
  ++beeps_;
  ring_bell();
}

}  // namespace vocato::platform
