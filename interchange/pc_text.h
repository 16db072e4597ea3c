#pragma once

#include <string>
#include <string_view>

namespace vocato::interchange {

// A text of the document as the keyboard would type it: in the PC
// character set, with the characters that cannot be typed left out.
struct PcText {
  std::string bytes;    // PC character set
  std::string dropped;  // the characters left out, UTF-8, in order
};

// `utf8` (well-formed, as the parser leaves it) in the PC character set:
// the printable ASCII characters and the PC letters beyond ASCII (é, ñ, ß
// ...) are kept; control characters and characters the set does not hold
// (€, emoji) are dropped, as the keyboard refuses them.
PcText pc_text_from_utf8(std::string_view utf8);

}  // namespace vocato::interchange
