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

// Parses a key script: ordinary characters stand for themselves, line ends
// are ignored, a line starting with '#' is a comment, named keys are written
// <Enter>, <F1>, <Ctrl-A> and the like, and "<<" is a literal '<'.
std::vector<Key> parse_key_script(std::string_view script);

}  // namespace vocato::platform
