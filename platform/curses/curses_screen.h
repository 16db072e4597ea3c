#pragma once

#include <array>

#include "platform/curses/cell_style.h"
#include "platform/screen.h"

namespace vocato::platform {

// The screen on a real terminal through wide-character curses. The 80x25 grid
// is drawn at the terminal's top left, PC characters as their Unicode
// equivalents, colours as the terminal allows (see cell_style.h). While the
// terminal is smaller than 80x25, flush() shows a request to enlarge it and
// waits, dropping typed keys, until it is large enough.
//
// Constructing it takes over the terminal (start_terminal in terminal.h);
// there is one per run of the program. Destroying it restores the terminal;
// after that flush() does nothing.
class CursesScreen : public Screen {
 public:
  // Throws std::runtime_error when the terminal cannot be used.
  CursesScreen();
  ~CursesScreen() override;

  bool has_colour() const override { return palette_ != Palette::none; }
  // Sends the cells changed since the last flush, then the cursor. Throws
  // TerminalSignal only if a signal ends a wait for a larger terminal.
  void flush() override;
  // Redraws every cell, as needed after the terminal was resized.
  void redraw();

 protected:
  void ring_bell() override;

 private:
  bool too_small() const;
  void wait_until_large_enough();
  void show_size_message() const;
  void draw_cell(int row, int col, Cell cell, DisplayMode mode);
  void show_cursor();
  short pair_for(short fg, short bg);

  Palette palette_ = Palette::none;
  // What the terminal shows, so that flush() sends only the differences.
  std::array<Cell, cell_count> shown_{};
  bool shown_valid_ = false;
  DisplayMode shown_mode_ = DisplayMode::colour;
  bool cursor_shape_valid_ = false;
  CursorShape shown_cursor_shape_ = CursorShape::visible;
  // Colour pairs are made on first use; 0 means not made yet.
  std::array<short, 256> pairs_{};
  int next_pair_ = 1;
};

}  // namespace vocato::platform
