#include "records/person_code.h"

#include <cstdint>
#include <string>
#include <vector>

#include "records/letter_case.h"

namespace vocato::records {

namespace {

constexpr std::size_t max_words = 5;

// Words up to the first space that follows a space (or starts the text):
// so a double space or the trailing padding ends the split, and a name
// filling the whole field loses its last word. Words past the fifth are
// not kept.
std::vector<std::string> name_words(std::string_view text) {
  std::vector<std::string> words;
  while (words.size() < max_words) {
    const auto space = text.find(' ');
    if (space == std::string_view::npos || space == 0) break;
    words.emplace_back(text.substr(0, space));
    text.remove_prefix(space + 1);
  }
  return words;
}

// Pads `part` to `width`, upper-cases it and returns its letter_sum.
std::uint8_t sum_byte(std::string& part, std::size_t width) {
  if (part.size() < width) part.resize(width, ' ');
  const std::int16_t sum = to_upper_with_sum(part);
  return static_cast<std::uint8_t>(static_cast<std::uint16_t>(sum) & 0xFF);
}

}  // namespace

records::PersonCode person_code(std::string_view typed_name) {
  const std::vector<std::string> words = name_words(typed_name);
  std::string first;
  std::string last;
  if (words.size() == 1) first = words[0];
  if (words.size() >= 2) {
    last = words.back();
    for (std::size_t i = 0; i + 1 < words.size(); ++i) first += (i == 0 ? "" : " ") + words[i];
  }
  const std::uint8_t last_sum = sum_byte(last, 4);
  const std::uint8_t first_sum = sum_byte(first, 3);

  records::PersonCode code{};
  for (std::size_t i = 0; i < 4; ++i) code[i] = static_cast<std::uint8_t>(last[i]);
  code[4] = last_sum;
  for (std::size_t i = 0; i < 3; ++i) code[5 + i] = static_cast<std::uint8_t>(first[i]);
  code[8] = first_sum;
  code[9] = 1;
  return code;
}

}  // namespace vocato::records
