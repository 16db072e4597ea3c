#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vocato::entry {

// A full line whose last word was carried to the line after it.
struct CarriedWord {
  std::string line;       // the full line with the part-word blanked
  std::string next;       // the next line with the part-word put first
  int next_position = 1;  // where typing goes on: just after the part-word
};

// Carries the part-word that ends a full line (its last character is not a
// blank) to the start of the next line of the same width, ahead of what
// that line holds (with a blank between when it starts with a word). Nothing
// is carried when the line ends with a blank, when the line holds no other
// word (a word longer than the line is cut), or when the next line has no
// room for it at its end: no character is ever lost.
std::optional<CarriedWord> carry_part_word(std::string_view line, std::string_view next);

}  // namespace vocato::entry
