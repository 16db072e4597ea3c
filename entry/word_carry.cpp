/*
 * Moves a part-word by splitting the full line at its last blank, and returns nothing before
 * building either line if the move cannot be made whole.
 */
#include "entry/word_carry.h"

#include "common/text.h"

namespace vocato::entry {

std::optional<CarriedWord> carry_part_word(std::string_view line, std::string_view next) {
  if (line.empty() || line.back() == ' ') return std::nullopt;
  const std::size_t blank = line.find_last_of(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const std::string_view before = line.substr(0, blank);
  if (before.find_first_not_of(' ') == std::string_view::npos) return std::nullopt;

  const std::string_view part = line.substr(blank + 1);
  const std::string_view held = trimmed_right(next).empty() ? std::string_view() : next;
  std::string carried(part);
  if (!held.empty() && held.front() != ' ') carried += ' ';
  const std::string kept_of_next = trimmed_right(held);
  // "c", a blank and "ontracts." need 11 of 12 places and fit; "twothree", a blank and
  // "abcdefghijk" need 20 and do not.
  if (carried.size() + kept_of_next.size() > next.size()) return std::nullopt;

  CarriedWord result;
  // The extra blank stands for the one at the split, so the line keeps its width.
  result.line = std::string(before) + std::string(part.size() + 1, ' ');
  result.next = padded(carried + kept_of_next, next.size());
  result.next_position = static_cast<int>(part.size()) + 1;
  return result;
}

}  // namespace vocato::entry
