#pragma once

namespace vocato::platform {

// One event from the curses input: a typed character, a curses key code
// (KEY_UP, KEY_RESIZE, ...) or nothing (time ran out, or another signal woke
// the wait).
struct RawInput {
  enum class Kind { none, character, function_key };
  Kind kind = Kind::none;
  int code = 0;
};

// Waits up to `timeout_ms` (negative: without limit) for one input event.
// Throws TerminalSignal when a terminating signal arrived, or when the input
// has ended (an unlimited wait that fails for any reason but a signal, or the
// terminal already restored); the end of input counts as SIGHUP.
RawInput read_raw_input(int timeout_ms);

}  // namespace vocato::platform
