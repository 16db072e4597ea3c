#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vocato::interchange {

// A letter the PC character set does not hold, typed as the nearest it does.
struct FoldedLetter {
  std::string letter;  // UTF-8
  std::uint8_t typed;  // PC character set
};

// A text of the document as the keyboard would type it: in the PC
// character set, with the characters that cannot be typed left out.
struct PcText {
  std::string bytes;                 // PC character set
  std::string dropped;               // the characters left out, UTF-8, in order
  std::vector<FoldedLetter> folded;  // the letters typed as their nearest, in order
};

// `utf8` (well-formed, as the parser leaves it) in the PC character set:
// the printable ASCII characters and the PC letters beyond ASCII (é, ñ, ß
// ...) are kept; a Latin letter the set does not hold is typed as the
// nearest letter it holds (Ł L, ễ e, ő ö); control characters and other
// characters the set does not hold (€, emoji) are dropped, as the keyboard
// refuses them.
PcText pc_text_from_utf8(std::string_view utf8);

}  // namespace vocato::interchange
