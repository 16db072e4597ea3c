// Draws a fixed picture on the terminal and ends at the first key, then
// prints that key's codes ("KEY 0 72" for Up) on the restored terminal. The
// tmux test checks the picture, the colours, the key and that the terminal
// comes back.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string_view>

#include "platform/curses/curses_key_source.h"
#include "platform/curses/curses_screen.h"
#include "platform/curses/terminal.h"

namespace {

using vocato::platform::Cell;
using vocato::platform::Screen;

void write_text(Screen& screen, int row, int col, std::string_view text, std::uint8_t fg,
                std::uint8_t bg) {
  for (char ch : text) screen.put(row, col++, Cell{static_cast<std::uint8_t>(ch), fg, bg});
}

// A double-line frame from (top, left) to (bottom, right), corners included.
void draw_box(Screen& screen, int top, int left, int bottom, int right, std::uint8_t fg,
              std::uint8_t bg) {
  for (int col = left + 1; col < right; ++col) {
    screen.put(top, col, Cell{205, fg, bg});
    screen.put(bottom, col, Cell{205, fg, bg});
  }
  for (int row = top + 1; row < bottom; ++row) {
    screen.put(row, left, Cell{186, fg, bg});
    screen.put(row, right, Cell{186, fg, bg});
  }
  screen.put(top, left, Cell{201, fg, bg});
  screen.put(top, right, Cell{187, fg, bg});
  screen.put(bottom, left, Cell{200, fg, bg});
  screen.put(bottom, right, Cell{188, fg, bg});
}

void draw_picture(Screen& screen) {
  screen.clear(7, 0);
  draw_box(screen, 2, 10, 20, 71, 1, 0);
  write_text(screen, 5, 30, "Vocato! terminal check", 7, 0);
  write_text(screen, 11, 36, " Continue ", 14, 4);
  for (std::uint8_t arrow = 24; arrow <= 27; ++arrow) {
    screen.put(14, 38 + (arrow - 24), Cell{arrow, 7, 0});
  }
  write_text(screen, 23, 3, "Press any key to end the demo.", 14, 0);
  // The status line fills row 25 up to the bottom-right cell.
  for (int col = 1; col <= Screen::cols; ++col) screen.put(25, col, Cell{' ', 0, 7});
  write_text(screen, 25, 2, "Vocato!", 0, 7);
  screen.set_cursor_shape(vocato::platform::CursorShape::hidden);
}

}  // namespace

int main() {
  using vocato::platform::restore_terminal;
  vocato::platform::Key key;
  try {
    vocato::platform::CursesScreen screen;
    vocato::platform::CursesKeySource keys(screen);
    draw_picture(screen);
    screen.flush();
    key = keys.next_key();
  } catch (const vocato::platform::TerminalSignal& signal) {
    restore_terminal();
    return signal.exit_status();
  } catch (const std::exception& error) {
    restore_terminal();
    std::fprintf(stderr, "vocato_curses_demo: %s\n", error.what());
    return 1;
  }
  std::printf("KEY");
  for (char code : key) std::printf(" %d", static_cast<unsigned char>(code));
  std::printf("\n");
  return 0;
}
