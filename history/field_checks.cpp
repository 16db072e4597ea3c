/*
 * Checks one form field by its type character and returns a verdict with the value and, on
 * refusal, the message to show. The value comes in by copy and goes back in the result, so the
 * caller's own string stays as it was. Days, months and years share one digit and range check. A
 * month read by month_value sets, through days_in_month, the upper bound for the day entered after
 * it.
 */
#include "history/field_checks.h"

#include <algorithm>

#include "common/text.h"

namespace vocato::history {

namespace {

namespace field_type = records::field_type;

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
// An empty value counts as not numeric; all_of alone would be true for it.
bool all_digits(std::string_view value) {
  return !value.empty() && std::all_of(value.begin(), value.end(), is_digit);
}

// Takes digits only, so callers test all_digits first. "12" gives 1, then 1 * 10 + 2 = 12.
int number_of(std::string_view digits) {
  int n = 0;
  for (const char c : digits) n = n * 10 + (c - '0');
  return n;
}

// " 5" and "5 " become "05".
void right_align_one_digit(std::string& value) {
  if (value.size() != 2) return;
  if (value[0] == ' ' && is_digit(value[1])) value[0] = '0';
  if (value[1] == ' ' && is_digit(value[0])) value = {'0', value[0]};
}

// Changes a to z only, whatever the locale; other characters pass through.
char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

FieldCheck accepted(std::string value) {
  return {Verdict::accepted, std::move(value), {}};
}
FieldCheck refused(std::string value, std::string_view message) {
  return {Verdict::refused, std::move(value), std::string(message)};
}

// A day, month or year: digits, or blank.
FieldCheck check_digits(std::string value, int low, int high, std::string_view out_of_range) {
  // Blank is tested first, since spaces would fail the digit test below.
  if (is_all_spaces(value)) return accepted(std::move(value));
  if (!all_digits(value)) return refused(std::move(value), field_message::not_numeric);
  const int n = number_of(value);
  if (n < low || n > high) return refused(std::move(value), out_of_range);
  return accepted(std::move(value));
}

}  // namespace

std::string choice_message(char type) {
  // Starting from a std::string makes + join text; a literal plus a char would move a pointer
  // instead.
  return std::string("Enter 1 Through ") + type + ", Please";
}

int days_in_month(std::optional<int> month) {
  if (!month) return 31;
  switch (*month) {
    case 2:
      return 29;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

// "02" gives 2, so a day of 30 is then refused against 29. A value that is no month gives nullopt,
// which leaves the bound at 31.
std::optional<int> month_value(std::string_view value) {
  if (!all_digits(value)) return std::nullopt;
  const int n = number_of(value);
  if (n < 1 || n > 12) return std::nullopt;
  return n;
}

FieldCheck check_field(const records::FieldDescriptor& field, std::string value,
                       std::optional<int> month) {
  const char type = field.type();
  switch (type) {
    case field_type::text:
    case field_type::skill:
      return accepted(std::move(value));
    case field_type::number:
      right_align_one_digit(value);
      // Blanks may stand beside digits, so a number field left blank passes.
      if (!std::all_of(value.begin(), value.end(), [](char c) { return c == ' ' || is_digit(c); }))
        return refused(std::move(value), field_message::not_numeric);
      return accepted(std::move(value));
    case field_type::day:
      // Aligned before the check, which refuses a blank beside a digit: "5 " becomes "05" and
      // passes as 5.
      right_align_one_digit(value);
      return check_digits(std::move(value), 1, days_in_month(month), field_message::invalid_day);
    case field_type::month:
    case field_type::key_month:
      right_align_one_digit(value);
      return check_digits(std::move(value), 1, 12, field_message::invalid_month);
    case field_type::year:
    case field_type::key_year:
      right_align_one_digit(value);
      // Two digits cannot leave the range 0 to 99, so the bounds matter only for longer values
      // such as "100".
      return check_digits(std::move(value), 0, 99, field_message::not_numeric);
    case field_type::sex:
      std::transform(value.begin(), value.end(), value.begin(), upper);
      // The first character decides, and a blank field is accepted, unlike in the yes_no_e case
      // below.
      if (is_all_spaces(value) || value.front() == 'M' || value.front() == 'F')
        return accepted(std::move(value));
      return refused(std::move(value), field_message::invalid_sex);
    case field_type::yes_no_e:
      // Calling front() on an empty string is undefined, so both steps test for it first; an empty
      // or blank value ends up refused.
      if (!value.empty()) value.front() = upper(value.front());
      if (!value.empty() && (value.front() == 'Y' || value.front() == 'N' || value.front() == 'E'))
        return accepted(std::move(value));
      return refused(std::move(value), field_message::invalid_yes_no_e);
    // With 4 as the type's digit, "1" to "4" pass. "0" is not above "0" and a blank sorts below
    // it, so both are refused.
    case field_type::choice_3:
    case field_type::choice_4:
    case field_type::choice_6:
      // Compared as text, as the forms always did: "1" up to the type's digit.
      if (value > "0" && value <= std::string(1, type)) return accepted(std::move(value));
      return refused(std::move(value), choice_message(type));
    default:
      // A verdict of its own lets the caller tell a faulty form definition from a wrong entry.
      return {Verdict::undefined_type, std::move(value),
              std::string(field_message::undefined_type)};
  }
}

}  // namespace vocato::history
