#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace vocato::records {

// Dates are stored as 16-bit integers YY×100+MM with YY counted from 1900,
// so 1995-06 is 9506 and 2005-06 is 10506; a year alone is YY×100 and a
// blank date 0. Every 1900s date keeps the two-digit form the files always
// had, and later dates still order and subtract correctly.
inline constexpr int base_year = 1900;
inline constexpr int latest_year = 2227;  // 327×100+12 still fits a 16-bit integer

// The year meant by two typed digits: 20YY when that is at most ten years
// after the clock's year, else 19YY (clock 2026: 36 is 2036, 37 is 1937; a
// clock before 1990 gives 19YY throughout). Digits outside 0-99 are clamped.
int full_year_from_typed(int two_digit_year, int clock_year);

// (year - 1900)×100 + month; the year is clamped to 1900-2227, the month to 0-12.
std::int16_t stored_date(int full_year, int month);
std::int16_t stored_year(int full_year);  // a year alone: month 0
// A date or year typed with two digits, read by full_year_from_typed.
std::int16_t typed_date(int two_digit_year, int month, int clock_year);
std::int16_t typed_year(int two_digit_year, int clock_year);
// Today as a stored date.
std::int16_t stored_today(const platform::DateTime& now);

// Blank: 0, or two spaces where a date field was never stored.
bool is_blank_date(std::int16_t stored);
int years_since_base(std::int16_t stored);  // stored ÷ 100
int month_of(std::int16_t stored);          // stored mod 100
// YY×12+MM with the 1900-based YY.
int month_count(std::int16_t stored);
// Months from `from` to `to`; nullopt when either date is blank.
std::optional<int> duration_months(std::int16_t from, std::int16_t to);

// The year in four digits ("2005"), or four blanks when the year part is 0.
std::string year_text(std::int16_t stored);
// The year's last two digits as forms show it ("05"), two blanks for blank.
std::string two_digit_year_text(std::int16_t stored);

// 19999 - v: makes the newest date sort first. 1900s dates keep their old
// relative order and later dates sort before them; values beyond 19999
// (after 2099) are held at 0, still first.
inline constexpr int inversion_base = 19999;
std::uint16_t newest_first_value(int v);

}  // namespace vocato::records
