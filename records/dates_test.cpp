#include "records/dates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vocato::records {
namespace {

TEST(Dates, TypedYearsAroundTheClock) {
  struct Case {
    int typed;
    int clock_year;
    int year;
  };
  const Case cases[] = {
      {5, 2026, 2005},
      {36, 2026, 2036},
      {37, 2026, 1937},
      {99, 2026, 1999},
      {0, 2026, 2000},
      {26, 2016, 2026},
      {27, 2016, 1927},
      // A clock of the 1980s reads every year as the 1900s, as the files always had.
      {88, 1988, 1988},
      {5, 1988, 1905},
      {99, 1989, 1999},
      {0, 1990, 2000},
      // From 2090 on every two digits mean the 2000s; nothing wraps past 2099.
      {99, 2089, 2099},
      {0, 2095, 2000},
      {99, 2095, 2099},
      {50, 2100, 2050},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(full_year_from_typed(c.typed, c.clock_year), c.year)
        << c.typed << " typed in " << c.clock_year;
  }
}

TEST(Dates, StoredFormOnBothSidesOfTheCentury) {
  struct Case {
    int year;
    int month;
    std::int16_t stored;
    const char* year_text;
    const char* two_digits;
  };
  const Case cases[] = {
      {1995, 6, 9506, "1995", "95"},  {2005, 6, 10506, "2005", "05"},
      {2000, 0, 10000, "2000", "00"}, {1988, 0, 8800, "1988", "88"},
      {1905, 1, 501, "1905", "05"},   {2227, 12, 32712, "2227", "27"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stored_date(c.year, c.month), c.stored) << c.year;
    EXPECT_EQ(year_text(c.stored), c.year_text);
    EXPECT_EQ(two_digit_year_text(c.stored), c.two_digits);
  }
  EXPECT_EQ(stored_year(2000), 10000);
  EXPECT_EQ(typed_date(5, 6, 2026), 10506);
  EXPECT_EQ(typed_year(37, 2026), 3700);
  EXPECT_EQ(stored_today({2026, 3, 14, 0, 0, 0}), 12603);
  // Blank dates show blank; so does 1900 itself, which is stored as blank.
  EXPECT_EQ(year_text(0), "    ");
  EXPECT_EQ(year_text(0x2020), "    ");
  EXPECT_EQ(two_digit_year_text(0), "  ");
  EXPECT_EQ(stored_year(1900), 0);
}

TEST(Dates, MonthCountsAndDurations) {
  EXPECT_EQ(month_count(9506), 95 * 12 + 6);
  EXPECT_EQ(month_count(10506), 105 * 12 + 6);
  struct Case {
    std::int16_t from;
    std::int16_t to;
    std::optional<int> months;
  };
  const Case cases[] = {
      {9906, 10103, 21},  // 1999-06 to 2001-03 stays positive
      {9912, 10001, 1},   // across the turn of the century
      {8501, 8512, 11},
      {10506, 9506, -120},          // the order of the arguments still counts
      {0, 10103, std::nullopt},     // blank "from"
      {9906, 0, std::nullopt},      // blank "to"
      {0x2020, 9906, std::nullopt}  // two spaces: never stored
  };
  for (const Case& c : cases) {
    EXPECT_EQ(duration_months(c.from, c.to), c.months) << c.from << " to " << c.to;
  }
}

TEST(Dates, NewestFirstValuesOrderNumerically) {
  // 1990 must sort before 1989 and 2005 before both: the lower value comes first.
  const int v1989 = newest_first_value(stored_date(1989, 1));
  const int v1990 = newest_first_value(stored_date(1990, 1));
  const int v2005 = newest_first_value(stored_date(2005, 1));
  EXPECT_LT(v2005, v1990);
  EXPECT_LT(v1990, v1989);
  EXPECT_EQ(v1989, 19999 - 8901);
  EXPECT_EQ(newest_first_value(0), 19999);                   // undated entries go last
  EXPECT_EQ(newest_first_value(stored_date(2099, 12)), 87);  // the last that fits above 0
  EXPECT_EQ(newest_first_value(stored_date(2150, 1)), 0);
}

}  // namespace
}  // namespace vocato::records
