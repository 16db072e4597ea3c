#include "common/text.h"

#include <gtest/gtest.h>

#include <string>

namespace vocato {
namespace {

TEST(TrimRight, RemovesTrailingSpacesOnly) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"A B  ", "A B"}, {" A", " A"}, {"   ", ""}, {"", ""}, {"AB", "AB"}, {"A\t ", "A\t"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.in + "\"");
    std::string text = c.in;
    trim_right(text);
    EXPECT_EQ(text, c.out);
    EXPECT_EQ(trimmed_right(c.in), c.out);
  }
}

TEST(Padded, CutsOrPadsToTheWidth) {
  EXPECT_EQ(padded("ABC", 5), "ABC  ");
  EXPECT_EQ(padded("ABCDEF", 3), "ABC");
  EXPECT_EQ(padded("", 2), "  ");
}

TEST(NumberText, ABlankBeforeNumbersOfZeroAndMore) {
  EXPECT_EQ(number_text(5), " 5");
  EXPECT_EQ(number_text(0), " 0");
  EXPECT_EQ(number_text(-12), "-12");
}

}  // namespace
}  // namespace vocato
