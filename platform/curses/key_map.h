#pragma once

#include <optional>

#include "platform/keys.h"

namespace vocato::platform {

// The system's key for a curses key code (KEY_UP, KEY_F(1), ...), or nullopt
// for keys the programs have no use for.
std::optional<Key> key_for_curses_code(int code);

// The system's key for a character read from the terminal: ASCII as itself
// (line feed counts as Enter, DEL as Backspace), other characters as their PC
// character set code 128-255. Characters with no such code, and NUL, give
// nullopt.
std::optional<Key> key_for_character(char32_t ch);

}  // namespace vocato::platform
