/*
 * Checks and formats calendar dates and reads typed numbers, by integer arithmetic alone and with
 * no stored state.
 */
#include "setup/calendar_date.h"

#include <array>

namespace vocato::setup {

CalendarDate date_of(const platform::DateTime& at) {
  return {at.year, at.month, at.day};
}

int days_in_month(int month, int year) {
  static constexpr std::array<int, 12> lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : lengths[static_cast<std::size_t>(month - 1)];
}

bool is_valid(const CalendarDate& date) {
  // A month outside 1-12 has 0 days, so no day can pass and the month needs no check of its own.
  // The year is not limited.
  return date.day >= 1 && date.day <= days_in_month(date.month, date.year);
}

std::string two_digits(int value) {
  // The remainder of a negative number is negative in C++; adding 100 brings it into 0-99, so -5
  // gives 95.
  const int last_two = (value % 100 + 100) % 100;
  return std::string{static_cast<char>('0' + last_two / 10),
                     static_cast<char>('0' + last_two % 10)};
}

std::string date_text(const CalendarDate& date) {
  return two_digits(date.month) + "-" + two_digits(date.day) + "-" + two_digits(date.year);
}

int typed_number(std::string_view answer) {
  std::size_t i = 0;
  while (i < answer.size() && answer[i] == ' ') ++i;
  int value = 0;
  for (; i < answer.size() && answer[i] >= '0' && answer[i] <= '9'; ++i) {
    value = value * 10 + (answer[i] - '0');
  }
  return value;
}

}  // namespace vocato::setup
