#pragma once

#include <chrono>
#include <optional>

#include "platform/curses/curses_screen.h"
#include "platform/keys.h"

namespace vocato::platform {

// Keys from the terminal of a CursesScreen, translated to the system's codes
// (key_map.h). Before waiting it flushes the screen, so the user always sees
// the latest picture; a terminal resize is answered by redrawing it. Keys with
// no meaning to the programs are skipped. Throws TerminalSignal (terminal.h)
// when a terminating signal arrives or the terminal goes away.
class CursesKeySource : public KeySource {
 public:
  // `escape_delay` is how long a lone Esc waits for the rest of an escape
  // sequence before it counts as the Esc key.
  explicit CursesKeySource(CursesScreen& screen,
                           std::chrono::milliseconds escape_delay = std::chrono::milliseconds{25});

  Key next_key() override;
  // Reads ahead: a key found here is kept and returned by the next next_key().
  bool key_ready(std::chrono::milliseconds timeout) override;

 private:
  std::optional<Key> read_key(int timeout_ms);

  CursesScreen& screen_;
  std::optional<Key> ready_;
};

}  // namespace vocato::platform
