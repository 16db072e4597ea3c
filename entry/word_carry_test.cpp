#include "entry/word_carry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vocato::entry {
namespace {

TEST(CarryPartWord, TakesThePartWordOffTheFullLine) {
  const struct {
    const char* line;
    const char* next;
    std::optional<CarriedWord> carried;
  } cases[] = {
      {"billing softwa", "          ", CarriedWord{"billing       ", "softwa    ", 7}},
      {"a b", "   ", CarriedWord{"a  ", "b  ", 2}},
      // What the next line holds moves on after the part-word, a blank between.
      {"for vendor c", "ontracts.   ", CarriedWord{"for vendor  ", "c ontracts. ", 2}},
      {"for vendor c", " later      ", CarriedWord{"for vendor  ", "c later     ", 2}},
      // Nothing to carry: the line ends with a blank, or it is one long word
      // (cut as before), or only blanks stand before the word.
      {"billing      ", "     ", std::nullopt},
      {"supercalifragilistic", "                    ", std::nullopt},
      {"   indented", "           ", std::nullopt},
      // No room at the end of the next line: nothing is lost, nothing carried.
      {"one twothree", "abcdefghijk ", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line) + "|" + c.next);
    const std::optional<CarriedWord> carried = carry_part_word(c.line, c.next);
    ASSERT_EQ(carried.has_value(), c.carried.has_value());
    if (!carried) continue;
    EXPECT_EQ(carried->line, c.carried->line);
    EXPECT_EQ(carried->next, c.carried->next);
    EXPECT_EQ(carried->next_position, c.carried->next_position);
  }
}

}  // namespace
}  // namespace vocato::entry
