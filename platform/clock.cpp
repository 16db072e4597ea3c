/*
 * Shifts the date of a time source by whole days and leaves its time of day alone. set_date()
 * stores the distance from the source's present date to the wanted one, and now() adds it to each
 * later reading, so the shifted date turns at the source's midnight.
 */
#include "platform/clock.h"

#include <ctime>

namespace vocato::platform {

namespace {

std::chrono::sys_days to_days(const DateTime& at) {
  return std::chrono::sys_days{std::chrono::year{at.year} / at.month / at.day};
}

}  // namespace

DateTime Clock::now() const {
  DateTime at = source_now();
  // Adding to a day count carries over month and year ends: 31 December 1999 plus one day is 1
  // January 2000.
  const std::chrono::year_month_day shifted{to_days(at) + offset_};
  at.year = static_cast<int>(shifted.year());
  at.month = static_cast<int>(static_cast<unsigned>(shifted.month()));
  at.day = static_cast<int>(static_cast<unsigned>(shifted.day()));
  return at;
}

void Clock::set_date(int year, int month, int day) {
  const DateTime wanted{year, month, day, 0, 0, 0};
  // Measured from source_now(), not now(), so a second call replaces the earlier offset instead of
  // building on it.
  offset_ = to_days(wanted) - to_days(source_now());
}

DateTime SystemClock::source_now() const {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace vocato::platform
