#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vocato::platform {

enum class CursorShape { hidden, visible, input };

// How colour numbers are rendered: a colour screen, or a monochrome one where
// 1 is underlined, 9 bright underlined and 0 on 7 reverse.
enum class DisplayMode { colour, monochrome };

// One character cell: a character of the PC character set and two colour
// numbers 0-15 (foreground, background).
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The 80x25 text screen: a grid of cells, a cursor and a bell. Writers change
// the grid; a backend shows it on flush(). Rows and columns count from 1.
class Screen {
 public:
  static constexpr int rows = 25;
  static constexpr int cols = 80;
  static constexpr std::size_t cell_count = std::size_t{rows} * cols;

  Screen();
  virtual ~Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // Cells outside the grid are ignored. Defined here: every character a
  // program shows goes through put.
  void put(int row, int col, Cell cell) {
    if (is_inside(row, col)) cells_[cell_index(row, col)] = cell;
  }
  // Puts `chars` from (row, col) rightwards in one colour; the part outside
  // the grid is ignored, as put does.
  void put_run(int row, int col, std::string_view chars, std::uint8_t fg, std::uint8_t bg);
  const Cell& at(int row, int col) const;
  void clear(std::uint8_t fg, std::uint8_t bg);
  // Moves rows top+1..bottom up one row and fills row `bottom` with `fill`.
  void scroll_up(int top, int bottom, Cell fill);

  void move_cursor(int row, int col) {
    cursor_row_ = row < 1 ? 1 : (row > rows ? rows : row);
    cursor_col_ = col < 1 ? 1 : (col > cols ? cols : col);
  }
  int cursor_row() const { return cursor_row_; }
  int cursor_col() const { return cursor_col_; }
  void set_cursor_shape(CursorShape shape) { cursor_shape_ = shape; }
  CursorShape cursor_shape() const { return cursor_shape_; }

  void set_display_mode(DisplayMode mode) { display_mode_ = mode; }
  DisplayMode display_mode() const { return display_mode_; }

  void beep();
  int beeps() const { return beeps_; }

  // True when the device can show colours (the display detection uses it).
  virtual bool has_colour() const = 0;
  // Brings the device up to date with the grid.
  virtual void flush() = 0;

 protected:
  virtual void ring_bell() = 0;

 private:
  static bool is_inside(int row, int col) {
    return row >= 1 && row <= rows && col >= 1 && col <= cols;
  }
  static std::size_t cell_index(int row, int col) {
    return static_cast<std::size_t>(row - 1) * cols + static_cast<std::size_t>(col - 1);
  }

  std::array<Cell, cell_count> cells_;
  int cursor_row_ = 1;
  int cursor_col_ = 1;
  CursorShape cursor_shape_ = CursorShape::visible;
  DisplayMode display_mode_ = DisplayMode::colour;
  int beeps_ = 0;
};

}  // namespace vocato::platform
