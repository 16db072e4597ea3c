/*
 * Turns one wide-character curses read into a RawInput, looking for a recorded signal both before
 * and after the wait.
 */
#include "platform/curses/raw_input.h"

#include <curses.h>

#include <cerrno>
#include <csignal>

#include "platform/curses/curses_library.h"
#include "platform/curses/terminal.h"

namespace vocato::platform {

RawInput read_raw_input(int timeout_ms) {
  check_terminal_signal();
  // After restore_terminal there is no keyboard to read.
  if (!terminal_active()) throw TerminalSignal(SIGHUP);
  const CursesLibrary& library = curses();
  library.wtimeout(library.screen(), timeout_ms);
  wint_t ch = 0;
  // Cleared so that an EINTR left by an earlier call cannot hide the end of input below.
  errno = 0;
  int status = library.wget_wch(library.screen(), &ch);
  int error = errno;
  check_terminal_signal();
  if (status == KEY_CODE_YES) return {RawInput::Kind::function_key, static_cast<int>(ch)};
  if (status == OK) return {RawInput::Kind::character, static_cast<int>(ch)};
  // A timed wait also fails when time runs out, so it proves nothing.
  if (timeout_ms < 0 && error != EINTR) throw TerminalSignal(SIGHUP);
  return {};
}

}  // namespace vocato::platform
