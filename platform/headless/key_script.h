#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace vocato::platform {

// A key script that names a key the script language does not know.
class KeyScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The key a script gives for a character that the PC character set does not
// hold: the scripted key source refuses it with a beep, as the keyboard does.
inline const Key unheld_character;

// Parses a key script in UTF-8: ordinary characters stand for themselves (a
// letter beyond ASCII as its PC character set code), line ends are ignored,
// a line starting with '#' is a comment, named keys are written <Enter>,
// <F1>, <Ctrl-A> and the like, and "<<" is a literal '<'. Bytes that are not
// UTF-8 are refused with a KeyScriptError.
std::vector<Key> parse_key_script(std::string_view script);

}  // namespace vocato::platform
