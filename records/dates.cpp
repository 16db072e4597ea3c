/*
 * Converts between calendar years and the packed 16-bit dates kept in records. Typed years are
 * first widened to full years, then packed by stored_date, which every other storing function goes
 * through so that clamping happens in one place. The reading functions split a packed value by
 * division and remainder, and those that show or subtract dates test for blanks first.
 */
#include "records/dates.h"

#include <algorithm>

namespace vocato::records {

namespace {

// Two spaces read as a 16-bit integer.
constexpr std::int16_t two_spaces = 0x2020;

std::string two_digits(int value) {
  // The tens digit is reduced modulo 10 too, so 105 gives "05" rather than a character beyond '9'.
  return std::string{static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

int full_year_from_typed(int two_digit_year, int clock_year) {
  const int yy = std::clamp(two_digit_year, 0, 99);
  // Compared as full years, so nothing wraps: from a clock year of 2090 on
  // every two digits mean 20YY, and before 2000 every two digits mean 19YY.
  return 2000 + yy <= clock_year + 10 ? 2000 + yy : 1900 + yy;
}

std::int16_t stored_date(int full_year, int month) {
  // Clamping before the multiplication bounds the result at 32712, so the cast cannot overflow.
  const int years = std::clamp(full_year, base_year, latest_year) - base_year;
  return static_cast<std::int16_t>(years * 100 + std::clamp(month, 0, 12));
}

std::int16_t stored_year(int full_year) {
  return stored_date(full_year, 0);
}

std::int16_t typed_date(int two_digit_year, int month, int clock_year) {
  return stored_date(full_year_from_typed(two_digit_year, clock_year), month);
}

std::int16_t typed_year(int two_digit_year, int clock_year) {
  return stored_year(full_year_from_typed(two_digit_year, clock_year));
}

std::int16_t stored_today(const platform::DateTime& now) {
  return stored_date(now.year, now.month);
}

bool is_blank_date(std::int16_t stored) {
  // Two spaces are 8224 as a number, which would otherwise pass for year 82, month 24.
  return stored == 0 || stored == two_spaces;
}

int years_since_base(std::int16_t stored) {
  return stored / 100;
}

int month_of(std::int16_t stored) {
  return stored % 100;
}

int month_count(std::int16_t stored) {
  // Months must be counted before subtracting: 9906 and 10103 become 1194 and 1215, 21 months
  // apart, while the packed values differ by 197.
  return years_since_base(stored) * 12 + month_of(stored);
}

std::optional<int> duration_months(std::int16_t from, std::int16_t to) {
  if (is_blank_date(from) || is_blank_date(to)) return std::nullopt;
  return month_count(to) - month_count(from);
}

std::string year_text(std::int16_t stored) {
  // A value below 100 has no year part and shows blank here, while two_digit_year_text gives "00"
  // for it unless it is 0.
  if (is_blank_date(stored) || years_since_base(stored) <= 0) return "    ";
  return std::to_string(base_year + years_since_base(stored));
}

std::string two_digit_year_text(std::int16_t stored) {
  if (is_blank_date(stored) || stored < 0) return "  ";
  return two_digits((base_year + years_since_base(stored)) % 100);
}

std::uint16_t newest_first_value(int v) {
  // The clamp also holds a negative v at 19999, so the cast stays in range.
  return static_cast<std::uint16_t>(std::clamp(inversion_base - v, 0, inversion_base));
}

}  // namespace vocato::records
