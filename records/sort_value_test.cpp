/*
 * Checks the sort values against expected numbers: which rule an input gets, how counters keep
 * entries apart, and that comparing the bytes puts newer dates first. The counter tests feed
 * computed values back in as the saved values of other records, so the functions that write a
 * counter and those that read it are checked together.
 */
#include "records/sort_value.h"

#include <gtest/gtest.h>

#include <vector>

#include "records/dates.h"

namespace vocato::records {
namespace {

SortBytes be(int value) {
  return big_endian_sort_bytes(static_cast<std::uint16_t>(value));
}

TEST(SortValue, EachRule) {
  struct Case {
    const char* rule;
    SortValueInput input;
    SortBytes stored;
  };
  // Differs from the {255, 255} default, so the cases that carry it show that the input's value
  // was used.
  const SortBytes last{0x12, 0x34};
  // The fields run in SortValueInput order: type, part, key date, date, year counter, ranked field
  // value, creation counter, last. The type 90 case is 100 + 200 = 300, or 0x012C, low byte first.
  const Case cases[] = {
      {"month+year 1995-06", {40, 1, KeyDate::month_year, 9506, 0, 0, 0, last}, be(19999 - 9506)},
      {"month+year 2005-06", {40, 1, KeyDate::month_year, 10506, 0, 0, 0, last}, be(19999 - 10506)},
      {"blank month+year", {40, 1, KeyDate::month_year, 0, 0, 0, 0, last}, be(19999)},
      {"year, counting type", {54, 1, KeyDate::year, 10500, 1, 0, 0, last}, be(19999 - 10501)},
      {"year, other type ignores c", {30, 1, KeyDate::year, 8700, 3, 0, 0, last}, be(19999 - 8700)},
      {"type 50 part 1", {50, 1, KeyDate::year, 8700, 0, 0, 0, last}, SortBytes{0, 0}},
      {"type 50 part 2", {50, 2, KeyDate::year, 8700, 0, 0, 0, last}, be(19999 - 8700)},
      {"type 51, 1985", {51, 1, KeyDate::year, 8500, 0, 3, 0, last}, be(3000 - 85 + 99)},
      {"type 51, 2005", {51, 1, KeyDate::year, 10500, 0, 3, 0, last}, be(3000 - 105 + 99)},
      {"type 51 below 0 is held at 0",
       {51, 1, KeyDate::year, 10500, 0, 0, 0, last},
       SortBytes{0, 0}},
      {"type 90, little-endian",
       {90, 1, KeyDate::year, 8700, 0, 0, 200, last},
       SortBytes{0x2C, 0x01}},
      {"no key date carries the last", {40, 2, KeyDate::none, 9506, 0, 0, 0, last}, last},
      {"type 51 without a key date", {51, 5, KeyDate::none, 0, 0, 7, 0, last}, last},
  };
  for (const Case& c : cases) EXPECT_EQ(sort_value_for(c.input), c.stored) << c.rule;
  EXPECT_EQ(SortValueInput{}.last, (SortBytes{255, 255}));
}

TEST(SortValue, TwoYearEntriesOfOneTypeInTheSameYear) {
  for (const int year : {1987, 2005}) {
    const std::int16_t y = stored_year(year);
    const std::vector<SortBytes> none;
    const int first_c = next_year_counter(none, y);
    const SortBytes first = year_sort_value(y, first_c);
    // Neither extra value may count: one holds counter 4 of the year before, the other would read
    // as counter 3 of the year after.
    const std::vector<SortBytes> others{first, year_sort_value(stored_year(year - 1), 4),
                                        month_year_sort_value(stored_date(year + 1, 3))};
    const int second_c = next_year_counter(others, y);
    const SortBytes second = year_sort_value(y, second_c);
    EXPECT_EQ(first_c, 0);
    EXPECT_EQ(second_c, 1);
    EXPECT_EQ(first, be(19999 - y));
    EXPECT_EQ(second, be(19999 - (y + 1)));
    EXPECT_LT(second, first) << "the one entered later sorts first in " << year;
  }
}

// The four values are 9498, 10998, 11087 and 19999, so a blank date, stored as 0, comes last.
TEST(SortValue, NewerDatesSortFirstAcrossTheCentury) {
  // Keys compare byte by byte; big-endian bytes keep the numeric order.
  const SortBytes d2005 = month_year_sort_value(stored_date(2005, 1));
  const SortBytes d1990 = month_year_sort_value(stored_date(1990, 1));
  const SortBytes d1989 = month_year_sort_value(stored_date(1989, 12));
  const SortBytes undated = month_year_sort_value(0);
  EXPECT_LT(d2005, d1990);
  EXPECT_LT(d1990, d1989);
  EXPECT_LT(d1989, undated);
}

TEST(SortValue, CreationCounters) {
  const std::vector<SortBytes> none;
  EXPECT_EQ(next_creation_counter(none), 0);
  EXPECT_EQ(creation_sort_value(0), (SortBytes{100, 0}));
  // The gap at 1 is not filled: the largest counter, 2, decides the next one.
  const std::vector<SortBytes> others{creation_sort_value(2), creation_sort_value(0)};
  EXPECT_EQ(next_creation_counter(others), 3);
  // Counter 300 is stored as 400, which needs both bytes, so a reader that dropped the high byte
  // would fail here.
  EXPECT_EQ(creation_counter_of(creation_sort_value(300)), 300);
  EXPECT_EQ(creation_counter_of(SortBytes{5, 0}), std::nullopt);
}

}  // namespace
}  // namespace vocato::records
