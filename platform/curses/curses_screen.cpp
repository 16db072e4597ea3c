/*
 * Draws the screen's cells on a curses terminal, passing on only those that changed. flush
 * compares each cell with shown_, the copy of what was last drawn, and draws them all when
 * shown_valid_ is false, as after a resize, a change of display mode or the size message. The
 * constructor starts the terminal and picks the palette that the cell styles depend on; the
 * destructor restores the terminal.
 */
#include "platform/curses/curses_screen.h"

#include <curses.h>

#include <string>

#include "platform/cp437.h"
#include "platform/curses/curses_library.h"
#include "platform/curses/raw_input.h"
#include "platform/curses/size_message.h"
#include "platform/curses/terminal.h"

namespace vocato::platform {

namespace {

// Rows and columns count from 1: (1, 1) is index 0 and (2, 1) is index Screen::cols.
std::size_t index_of(int row, int col) {
  return static_cast<std::size_t>(row - 1) * Screen::cols + static_cast<std::size_t>(col - 1);
}

attr_t attributes_of(const CellStyle& style) {
  attr_t attributes = A_NORMAL;
  if (style.bold) attributes |= A_BOLD;
  if (style.underline) attributes |= A_UNDERLINE;
  if (style.reverse) attributes |= A_REVERSE;
  return attributes;
}

}  // namespace

CursesScreen::CursesScreen() {
  start_terminal();
  const CursesLibrary& library = curses();
  if (library.has_colors()) {
    library.start_color();
    const int colours = library.colors();
    // COLORS is set by start_color, so it is read only after that call. A terminal with 256
    // colours gets the sixteen-colour palette; one with fewer than 8 leaves palette_ at its
    // initial value.
    if (colours >= 16) {
      palette_ = Palette::sixteen;
    } else if (colours >= 8) {
      palette_ = Palette::eight;
    }
  }
}

CursesScreen::~CursesScreen() {
  restore_terminal();
}

void CursesScreen::flush() {
  if (!terminal_active()) return;
  if (too_small()) wait_until_large_enough();
  const CursesLibrary& library = curses();
  DisplayMode mode = palette_ == Palette::none ? DisplayMode::monochrome : display_mode();
  // The same cell can look different in another mode, so comparing it with shown_ would wrongly
  // skip it.
  if (mode != shown_mode_) shown_valid_ = false;
  if (!shown_valid_) {
    library.werase(library.screen());
    // clearok makes the next wrefresh clear the terminal and paint it whole, which also removes
    // output curses does not know about.
    library.clearok(library.screen(), TRUE);
  }
  for (int row = 1; row <= rows; ++row) {
    for (int col = 1; col <= cols; ++col) {
      const Cell& cell = at(row, col);
      Cell& shown = shown_[index_of(row, col)];
      if (shown_valid_ && shown == cell) continue;
      draw_cell(row, col, cell, mode);
      shown = cell;
    }
  }
  shown_valid_ = true;
  shown_mode_ = mode;
  // Drawing cells moves the window's cursor, and wrefresh leaves the terminal's cursor where the
  // window's is, so this move must follow the last cell. Curses counts from 0.
  library.wmove(library.screen(), cursor_row() - 1, cursor_col() - 1);
  show_cursor();
  library.wrefresh(library.screen());
}

void CursesScreen::redraw() {
  shown_valid_ = false;
  cursor_shape_valid_ = false;
  flush();
}

void CursesScreen::ring_bell() {
  if (terminal_active()) curses().beep();
}

bool CursesScreen::too_small() const {
  const CursesLibrary& library = curses();
  return library.getmaxy(library.screen()) < rows || library.getmaxx(library.screen()) < cols;
}

void CursesScreen::wait_until_large_enough() {
  while (too_small()) {
    show_size_message();
    // Keys typed now are dropped; a resize (KEY_RESIZE) ends this wait.
    read_raw_input(-1);
  }
  // The message has replaced the cells and hidden the cursor, so neither shown_ nor
  // shown_cursor_shape_ describes the terminal any more.
  shown_valid_ = false;
  cursor_shape_valid_ = false;
}

void CursesScreen::show_size_message() const {
  const CursesLibrary& library = curses();
  WINDOW* const window = library.screen();
  int height = library.getmaxy(window);
  int width = library.getmaxx(window);
  library.wattr_set(window, A_NORMAL, 0, nullptr);
  library.werase(window);
  int row = 0;
  for (const std::string& line : size_message_lines(width, height)) {
    if (row >= height) break;
    library.mvwaddnstr(window, row++, 0, line.c_str(), width);
  }
  library.curs_set(0);
  library.wrefresh(window);
}

void CursesScreen::draw_cell(int row, int col, Cell cell, DisplayMode mode) {
  CellStyle style = style_for(cell.fg, cell.bg, mode, palette_);
  short pair = style.coloured ? pair_for(style.fg, style.bg) : 0;
  // cp437_to_unicode gives a space for code 0.
  const wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), L'\0'};
  const CursesLibrary& library = curses();
  cchar_t shape;
  library.setcchar(&shape, text, attributes_of(style), pair, nullptr);
  // Writing the bottom-right cell reports an error (the cursor cannot move
  // past it) although the cell is drawn.
  library.mvwadd_wch(library.screen(), row - 1, col - 1, &shape);
}

void CursesScreen::show_cursor() {
  CursorShape shape = cursor_shape();
  if (cursor_shape_valid_ && shape == shown_cursor_shape_) return;
  const CursesLibrary& library = curses();
  switch (shape) {
    case CursorShape::hidden:
      library.curs_set(0);
      break;
    case CursorShape::visible:
      library.curs_set(1);
      break;
    case CursorShape::input:
      // curs_set returns ERR when the terminal has no extra-visible cursor (2); the normal one is
      // used then.
      if (library.curs_set(2) == ERR) library.curs_set(1);
      break;
  }
  shown_cursor_shape_ = shape;
  cursor_shape_valid_ = true;
}

short CursesScreen::pair_for(short fg, short bg) {
  // Both colours are 0-15, so the index runs from 0 to 255: white (7) on curses blue (4) is 7 * 16
  // + 4 = 116. A 0 means no pair has been made for the combination; when init_pair fails it stays
  // 0, next_pair_ does not advance, and the next call tries again.
  short& pair = pairs_[static_cast<std::size_t>(fg * 16 + bg)];
  const CursesLibrary& library = curses();
  if (pair == 0 && next_pair_ < library.color_pairs()) {
    // Out of pairs (a terminal with fewer than 257) the rest share pair 0.
    if (library.init_pair(static_cast<short>(next_pair_), fg, bg) == OK) {
      pair = static_cast<short>(next_pair_++);
    }
  }
  return pair;
}

}  // namespace vocato::platform
