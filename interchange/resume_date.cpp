/*
 * Converts dates between the text of a JSON Resume document and the 16-bit form the records store.
 * Reading separates text that has another form, which gives nullopt, from text that has the right
 * form but names an impossible day or month, which throws. Writing gives nullopt for stored values
 * that make no date, so callers can leave the property out.
 */
#include "interchange/resume_date.h"

#include <algorithm>

#include "interchange/document_error.h"
#include "records/dates.h"

namespace vocato::interchange {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The number the digits of text[at, at + count) make, or nullopt when one
// of them is not a digit.
std::optional<int> digits_at(std::string_view text, std::size_t at, std::size_t count) {
  // The caller must have checked that the range lies inside the text; there is no bounds check
  // here.
  int n = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!is_digit(text[i])) return std::nullopt;
    n = n * 10 + (text[i] - '0');
  }
  return n;
}

bool is_leap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table. February of 2000 has 29 days, that of 1900
// has 28.
int days_in(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap(year) ? 29 : days[month - 1];
}

std::string four_digits(int year) {
  std::string text = std::to_string(year);
  // The min keeps the subtraction from wrapping around when the year has more than four
  // characters.
  return std::string(4 - std::min<std::size_t>(4, text.size()), '0') + text;
}

std::string two_digits(int n) {
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

std::optional<ResumeDate> parse_resume_date(std::string_view text, const std::string& pointer) {
  const std::size_t size = text.size();
  // The three lengths fix where the hyphens and digits must be, which keeps the indexing below
  // within the text.
  if (size != 4 && size != 7 && size != 10) return std::nullopt;
  if (size >= 7 && text[4] != '-') return std::nullopt;
  if (size == 10 && text[7] != '-') return std::nullopt;
  ResumeDate date;
  const auto year = digits_at(text, 0, 4);
  const auto month = size >= 7 ? digits_at(text, 5, 2) : std::optional<int>(0);
  const auto day = size == 10 ? digits_at(text, 8, 2) : std::optional<int>(0);
  if (!year || !month || !day) return std::nullopt;
  date.year = *year;
  date.month = *month;
  date.day = *day;
  const std::string quoted = "\"" + std::string(text) + "\"";
  // The month is checked before the day because days_in relies on it. "2021-02-29" passes here and
  // fails below, where February 2021 has 28 days.
  if (size >= 7 && (date.month < 1 || date.month > 12)) {
    throw DocumentError(pointer,
                        quoted + " is not a date: there is no month " + std::to_string(date.month));
  }
  if (size == 10 && (date.day < 1 || date.day > days_in(date.year, date.month))) {
    throw DocumentError(pointer, quoted + " is not a date: month " + std::to_string(date.month) +
                                     " of " + four_digits(date.year) + " has no day " +
                                     std::to_string(date.day));
  }
  return date;
}

std::optional<std::string> resume_date_text(std::int16_t stored) {
  if (records::is_blank_date(stored) || stored < 0) return std::nullopt;
  const int month = records::month_of(stored);
  // With YY×100+MM, 11903 is March 2019, and 11913 is refused here because its month is 13.
  if (month > 12) return std::nullopt;
  const std::string year = four_digits(records::base_year + records::years_since_base(stored));
  return month == 0 ? year : year + "-" + two_digits(month);
}

std::optional<std::string> resume_year_text(std::int16_t stored) {
  // A year field must have month 0: 9900 gives "1999", while 9906 counts as damaged.
  if (records::is_blank_date(stored) || stored < 0 || records::month_of(stored) != 0) {
    return std::nullopt;
  }
  return four_digits(records::base_year + records::years_since_base(stored));
}

}  // namespace vocato::interchange
