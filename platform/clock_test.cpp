/*
 * Checks that setting a date shifts a clock by whole days while the time of day follows its
 * source. FixedClock covers a source at rest, SteppedClock lets a test move the source after
 * set_date(), and SystemClock is checked with bounds because its source keeps running.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace vocato::platform {
namespace {

// A clock whose source the test moves on by hand.
class SteppedClock : public Clock {
 public:
  explicit SteppedClock(DateTime at) : at_(at) {}
  void set_source(DateTime at) { at_ = at; }

 protected:
  DateTime source_now() const override { return at_; }

 private:
  DateTime at_;
};

TEST(FixedClock, StandsStill) {
  const FixedClock clock({2026, 12, 22, 10, 30, 0});
  EXPECT_EQ(clock.now(), (DateTime{2026, 12, 22, 10, 30, 0}));
  EXPECT_EQ(clock.now(), clock.now());
}

TEST(Clock, SetDateMovesTheDateAndKeepsTheTimeOfDay) {
  FixedClock clock({2026, 12, 22, 10, 30, 15});
  clock.set_date(1988, 2, 29);
  EXPECT_EQ(clock.now(), (DateTime{1988, 2, 29, 10, 30, 15}));
  EXPECT_EQ(clock.now(), clock.now());
}

TEST(Clock, AfterSetDateTheDateRunsOnWithTheSource) {
  const struct {
    DateTime source;
    DateTime later_source;
    int year, month, day;
    DateTime expected_later;
  } cases[] = {
      {{2026, 12, 22, 23, 59, 50}, {2026, 12, 23, 0, 0, 10}, 1999, 12, 31, {2000, 1, 1, 0, 0, 10}},
      {{2026, 3, 1, 8, 0, 0}, {2026, 3, 2, 9, 15, 0}, 1988, 2, 28, {1988, 2, 29, 9, 15, 0}},
      {{2026, 3, 1, 8, 0, 0}, {2026, 3, 1, 8, 0, 1}, 2026, 3, 1, {2026, 3, 1, 8, 0, 1}},
      {{2024, 1, 10, 12, 0, 0}, {2024, 1, 20, 12, 0, 0}, 2030, 6, 5, {2030, 6, 15, 12, 0, 0}},
  };
  // In the first case the source stands at 23:59:50 on 22 December 2026 when the date is set to 31
  // December 1999. Twenty seconds later the source has passed midnight, so the clock must read
  // 00:00:10 on 1 January 2000. The second case steps from 28 to 29 February in the leap year
  // 1988, although the source itself is in March.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                 std::to_string(c.day));
    SteppedClock clock(c.source);
    clock.set_date(c.year, c.month, c.day);
    const DateTime today = clock.now();
    EXPECT_EQ(today.year, c.year);
    EXPECT_EQ(today.month, c.month);
    EXPECT_EQ(today.day, c.day);
    EXPECT_EQ(today.hour, c.source.hour);
    clock.set_source(c.later_source);
    EXPECT_EQ(clock.now(), c.expected_later);
  }
}

TEST(SystemClock, SetDateChangesOnlyThisClock) {
  SystemClock moved;
  // A second instance shows that the offset belongs to one object; if it were shared, this clock
  // would read 1988 too.
  const SystemClock untouched;
  moved.set_date(1988, 1, 1);
  const DateTime now = moved.now();
  EXPECT_EQ(now.year, 1988);
  EXPECT_EQ(now.month, 1);
  EXPECT_LE(now.day, 2) << "the day may have turned between the two readings";
  // This bound needs a computer whose own date is 2024 or later.
  EXPECT_GE(untouched.now().year, 2024);
}

}  // namespace
}  // namespace vocato::platform
