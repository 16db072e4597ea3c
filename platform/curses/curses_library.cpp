/*
 * Fills a table with the addresses of curses functions and variables from a library opened at run
 * time. load_curses_library opens it and has find_entry look up one name for each field, throwing
 * at the first that is missing; curses() keeps one such table for its callers. Until the table is
 * complete a LibraryHandle owns the library, so a failed load closes it again.
 */
#include "platform/curses/curses_library.h"

#include <dlfcn.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace vocato::platform {

namespace {

struct CloseLibrary {
  void operator()(void* handle) const { dlclose(handle); }
};
using LibraryHandle = std::unique_ptr<void, CloseLibrary>;

// dlerror clears its message when it returns it, so this must run right after the failed call, and
// a second call would give "unknown error".
std::string last_load_error() {
  const char* error = dlerror();
  return error != nullptr ? error : "unknown error";
}

// Sets `entry` to the library's `name`; a missing one is an error, so that no
// call can go through a null pointer.
template <typename Pointer>
void find_entry(void* handle, const char* soname, const char* name, Pointer& entry) {
  // POSIX gives every address as a data pointer.
  entry = reinterpret_cast<Pointer>(dlsym(handle, name));
  if (entry == nullptr) {
    throw std::runtime_error("the terminal library " + std::string(soname) + " has no " + name);
  }
}

}  // namespace

CursesLibrary load_curses_library(const char* soname) {
  // RTLD_NOW resolves the functions the library itself needs here, so a library that lacks one
  // fails at this check and not in the middle of a run.
  LibraryHandle handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL));
  if (!handle) {
    throw std::runtime_error("cannot load the terminal library (" + last_load_error() + ")");
  }
  void* const library = handle.get();
  CursesLibrary entries;
  // Name and field must agree on each of these lines: find_entry casts to the type of the field it
  // is given, so the compiler cannot notice a mismatched pair.
  find_entry(library, soname, "newterm", entries.newterm);
  find_entry(library, soname, "set_term", entries.set_term);
  find_entry(library, soname, "delscreen", entries.delscreen);
  find_entry(library, soname, "endwin", entries.endwin);
  find_entry(library, soname, "raw", entries.raw);
  find_entry(library, soname, "noecho", entries.noecho);
  find_entry(library, soname, "nonl", entries.nonl);
  find_entry(library, soname, "intrflush", entries.intrflush);
  find_entry(library, soname, "keypad", entries.keypad);
  find_entry(library, soname, "set_escdelay", entries.set_escdelay);
  find_entry(library, soname, "tigetstr", entries.tigetstr);
  find_entry(library, soname, "has_colors", entries.has_colors);
  find_entry(library, soname, "start_color", entries.start_color);
  find_entry(library, soname, "init_pair", entries.init_pair);
  find_entry(library, soname, "curs_set", entries.curs_set);
  find_entry(library, soname, "beep", entries.beep);
  find_entry(library, soname, "getmaxy", entries.getmaxy);
  find_entry(library, soname, "getmaxx", entries.getmaxx);
  find_entry(library, soname, "werase", entries.werase);
  find_entry(library, soname, "clearok", entries.clearok);
  find_entry(library, soname, "wmove", entries.wmove);
  find_entry(library, soname, "wrefresh", entries.wrefresh);
  find_entry(library, soname, "wattr_set", entries.wattr_set);
  find_entry(library, soname, "mvwaddnstr", entries.mvwaddnstr);
  find_entry(library, soname, "setcchar", entries.setcchar);
  find_entry(library, soname, "mvwadd_wch", entries.mvwadd_wch);
  find_entry(library, soname, "wtimeout", entries.wtimeout);
  find_entry(library, soname, "wget_wch", entries.wget_wch);
  // For a variable dlsym gives its address, so stdscr_variable is a WINDOW** that screen() reads
  // afresh at each call.
  find_entry(library, soname, "stdscr", entries.stdscr_variable);
  find_entry(library, soname, "COLORS", entries.colors_variable);
  find_entry(library, soname, "COLOR_PAIRS", entries.color_pairs_variable);
  // The entries point into the library, and curses keeps its own state in
  // it: it is never closed.
  static_cast<void>(handle.release());
  return entries;
}

const CursesLibrary& curses() {
  // An exception leaves a local static uninitialised, which is what lets a later call try the load
  // again.
  static const CursesLibrary library = load_curses_library(VOCATO_CURSES_SONAME);
  return library;
}

}  // namespace vocato::platform
