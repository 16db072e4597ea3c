/*
 * Turns terminal input into keys for the programs. next_key and key_ready both go through
 * read_key, which makes one read and gives nothing for a resize or a key without a meaning, so
 * both call it in a loop. ready_ holds at most one key read ahead: key_ready fills it, and
 * next_key empties it before reading again, so keys keep their order.
 */
#include "platform/curses/curses_key_source.h"

#include <curses.h>

#include <algorithm>
#include <climits>

#include "platform/curses/curses_library.h"
#include "platform/curses/key_map.h"
#include "platform/curses/raw_input.h"

namespace vocato::platform {

CursesKeySource::CursesKeySource(CursesScreen& screen, std::chrono::milliseconds escape_delay)
    : screen_(screen) {
  curses().set_escdelay(static_cast<int>(
      std::clamp<std::chrono::milliseconds::rep>(escape_delay.count(), 0, INT_MAX)));
}

Key CursesKeySource::next_key() {
  if (ready_) {
    Key key = std::move(*ready_);
    // A moved-from optional still counts as holding a key; without the reset the next call would
    // return it again.
    ready_.reset();
    return key;
  }
  for (;;) {
    if (std::optional<Key> key = read_key(-1)) return *key;
  }
}

bool CursesKeySource::key_ready(std::chrono::milliseconds timeout) {
  using Clock = std::chrono::steady_clock;
  if (ready_) return true;
  const Clock::time_point deadline = Clock::now() + timeout;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Past the deadline `left` is negative, which would mean waiting without end, as next_key's -1
    // does. The floor of 0 makes it a poll, so a timeout of 0 still reads once.
    auto wait = std::clamp<std::chrono::milliseconds::rep>(left.count(), 0, INT_MAX);
    ready_ = read_key(static_cast<int>(wait));
    if (ready_) return true;
    if (Clock::now() >= deadline) return false;
  }
}

std::optional<Key> CursesKeySource::read_key(int timeout_ms) {
  screen_.flush();
  RawInput input = read_raw_input(timeout_ms);
  switch (input.kind) {
    case RawInput::Kind::none:
      return std::nullopt;
    case RawInput::Kind::character: {
      std::optional<Key> key = key_for_character(static_cast<char32_t>(input.code));
      // A character the PC character set does not hold is refused, not dropped unheard.
      if (!key && input.code != 0) screen_.beep();
      return key;
    }
    case RawInput::Kind::function_key:
      if (input.code == KEY_RESIZE) {
        screen_.redraw();
        return std::nullopt;
      }
      return key_for_curses_code(input.code);
  }
  return std::nullopt;
}

}  // namespace vocato::platform
