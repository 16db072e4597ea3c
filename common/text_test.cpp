/*
 * Checks the trimming, padding, blankness, lower-casing and number helpers against literal inputs
 * and results. The two table-driven tests put each input in quotes in the failure trace, so blanks
 * at its ends can be seen.
 */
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
    // trim_right works in place, so it gets a copy and the second form still starts from the
    // untrimmed input.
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

TEST(Blankness, SpacesAloneOrSpacesAndTabs) {
  // The last row gives its length, 2, because a plain literal would stop at the NUL; NUL counts as
  // neither space nor blank.
  const struct {
    std::string text;
    bool all_spaces;
    bool blank;
  } cases[] = {
      {"", true, true},    {"   ", true, true},    {" \t ", false, true},
      {"\t", false, true}, {"  A ", false, false}, {std::string(" \0", 2), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(is_all_spaces(c.text), c.all_spaces);
    EXPECT_EQ(is_blank(c.text), c.blank);
  }
}

TEST(Lower, OnlyTheCapitalsAToZChange) {
  EXPECT_EQ(lower("High School AZ@[`{"), "high school az@[`{");
  // É and Ñ of the PC character set stay: the result is compared with ASCII words.
  EXPECT_EQ(lower("\x90\xa5"), "\x90\xa5");
}

TEST(NumberText, ABlankBeforeNumbersOfZeroAndMore) {
  EXPECT_EQ(number_text(5), " 5");
  EXPECT_EQ(number_text(0), " 0");
  EXPECT_EQ(number_text(-12), "-12");
}

}  // namespace
}  // namespace vocato
