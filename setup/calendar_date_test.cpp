/*
 * Checks month lengths, typed numbers and the date text against fixed cases, with the odd inputs
 * among them.
 */
#include "setup/calendar_date.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vocato::setup {
namespace {

TEST(DaysInMonth, FollowsTheGregorianCalendar) {
  struct Case {
    int month;
    int year;
    int days;
  };
  // 1900 and 2100 are century years without a leap day, while 2000 has one because 400 divides it.
  const Case cases[] = {
      {1, 1987, 31}, {2, 1987, 28}, {2, 1988, 29},  {2, 1900, 28}, {2, 2000, 29},
      {2, 2100, 28}, {4, 2026, 30}, {12, 2026, 31}, {0, 1988, 0},  {13, 1988, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(days_in_month(c.month, c.year), c.days) << c.month << "/" << c.year;
  }
}

TEST(TypedNumber, ReadsLikeBasicVal) {
  struct Case {
    std::string_view answer;
    int value;
  };
  // The last answer is the code of F1, which a date part also accepts.
  const Case cases[] = {{"12", 12},
                        {"5 ", 5},
                        {" 7", 7},
                        {"1X", 1},
                        {"X1", 0},
                        {"  ", 0},
                        {std::string_view("\0;", 2), 0}};
  // The F1 answer needs its explicit length of 2, as its leading NUL would otherwise end the text.
  for (const Case& c : cases) EXPECT_EQ(typed_number(c.answer), c.value) << c.answer;
}

TEST(DateText, ShowsTwoDigitsForEveryPart) {
  EXPECT_EQ(date_text({2005, 3, 9}), "03-09-05");
  EXPECT_EQ(date_text({1988, 12, 31}), "12-31-88");
  // An invalid date is formatted as it stands, because the update shows an entry before it checks
  // it.
  EXPECT_EQ(date_text({2000, 13, 0}), "13-00-00");
}

}  // namespace
}  // namespace vocato::setup
