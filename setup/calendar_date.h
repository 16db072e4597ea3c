#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace vocato::setup {

// A day of the calendar with its full year, as the configuration screen
// shows it and sets the program's clock to.
struct CalendarDate {
  int year = 2000;
  int month = 1;
  int day = 1;
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

CalendarDate date_of(const platform::DateTime& at);

// Days in `month` of `year` (Gregorian leap years); 0 for a month outside 1-12.
int days_in_month(int month, int year);
bool is_valid(const CalendarDate& date);

// MM-DD-YY.
std::string date_text(const CalendarDate& date);
// The last two digits of `value`, with a leading zero below 10.
std::string two_digits(int value);
// The number at the start of a typed answer, as BASIC's VAL reads it: leading
// blanks skipped, then digits up to the first other character; 0 when none.
int typed_number(std::string_view answer);

}  // namespace vocato::setup
