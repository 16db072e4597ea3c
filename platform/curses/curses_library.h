#pragma once

#include <curses.h>

namespace vocato::platform {

// The ncurses entries the terminal backend uses, found in the wide ncurses
// library at run time: the program does not link it, so a headless run never
// loads it. The types come from the headers.
struct CursesLibrary {
  decltype(&::newterm) newterm = nullptr;
  decltype(&::set_term) set_term = nullptr;
  decltype(&::delscreen) delscreen = nullptr;
  decltype(&::endwin) endwin = nullptr;
  decltype(&::raw) raw = nullptr;
  decltype(&::noecho) noecho = nullptr;
  decltype(&::nonl) nonl = nullptr;
  decltype(&::intrflush) intrflush = nullptr;
  decltype(&::keypad) keypad = nullptr;
  decltype(&::set_escdelay) set_escdelay = nullptr;
  decltype(&::tigetstr) tigetstr = nullptr;
  decltype(&::has_colors) has_colors = nullptr;
  decltype(&::start_color) start_color = nullptr;
  decltype(&::init_pair) init_pair = nullptr;
  decltype(&::curs_set) curs_set = nullptr;
  decltype(&::beep) beep = nullptr;
  decltype(&::getmaxy) getmaxy = nullptr;
  decltype(&::getmaxx) getmaxx = nullptr;
  decltype(&::werase) werase = nullptr;
  decltype(&::clearok) clearok = nullptr;
  decltype(&::wmove) wmove = nullptr;
  decltype(&::wrefresh) wrefresh = nullptr;
  decltype(&::wattr_set) wattr_set = nullptr;
  decltype(&::mvwaddnstr) mvwaddnstr = nullptr;
  decltype(&::setcchar) setcchar = nullptr;
  decltype(&::mvwadd_wch) mvwadd_wch = nullptr;
  decltype(&::wtimeout) wtimeout = nullptr;
  decltype(&::wget_wch) wget_wch = nullptr;
  // The library's variables, by address: their values change as curses runs.
  decltype(&::stdscr) stdscr_variable = nullptr;
  decltype(&::COLORS) colors_variable = nullptr;
  decltype(&::COLOR_PAIRS) color_pairs_variable = nullptr;

  // The whole screen's window (stdscr), valid once a terminal is started.
  WINDOW* screen() const { return *stdscr_variable; }
  // The terminal's colours and colour pairs, known after start_color.
  int colors() const { return *colors_variable; }
  int color_pairs() const { return *color_pairs_variable; }
};

// Loads the library `soname` and finds every entry above in it. Throws
// std::runtime_error naming the library, and the entry it lacks. A library
// that is loaded stays loaded until the program ends.
CursesLibrary load_curses_library(const char* soname);

// The system's wide ncurses library (its soname found at build time), loaded
// at the first call; a call that throws (as load_curses_library) changes
// nothing, and the next one tries again.
const CursesLibrary& curses();

}  // namespace vocato::platform
