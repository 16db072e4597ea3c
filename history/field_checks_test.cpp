/*
 * Runs check_field over a table of typed values and compares the verdict, the value kept and the
 * message with what each case expects. Every case builds its own field descriptor from the value's
 * length and type letter, so the cases share no state and can run in any order. A last test covers
 * month_value and days_in_month, which turn the text of a month into the highest day allowed after
 * it.
 */
#include "history/field_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vocato::history {
namespace {

using records::FieldDescriptor;

struct CheckCase {
  const char* label;
  char type;
  std::string value;  // as the field holds it, padded to its width
  // Day cases turn on this: after month 2 the day 29 passes and 30 is refused, while nullopt still
  // lets 31 through.
  std::optional<int> month;
  Verdict verdict;
  std::string kept;  // the value kept
  std::string message;
};

// NOLINTNEXTLINE(readability-identifier-naming): the name GoogleTest looks for
void PrintTo(const CheckCase& c, std::ostream* out) {
  *out << c.label;
}

class CheckFieldTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckFieldTest, ChecksByType) {
  const CheckCase& c = GetParam();
  // The field is as wide as the value, so "217 55" makes a six-byte field. A short entry must
  // therefore be written with its blanks, as in "7 ".
  const auto field =
      FieldDescriptor::data_field(static_cast<int>(c.value.size()), 5, 10, c.type, '-', 15);
  const FieldCheck result = check_field(field, c.value, c.month);
  EXPECT_EQ(result.verdict, c.verdict);
  // Compared for refused values too, since these may also come back rewritten: "0 " as a month is
  // refused as "00", and "x" as a sex is refused as "X".
  EXPECT_EQ(result.value, c.kept);
  EXPECT_EQ(result.message, c.message);
}

const std::string numeric(field_message::not_numeric);
const std::string bad_day(field_message::invalid_day);
const std::string bad_month(field_message::invalid_month);
constexpr auto ok = Verdict::accepted;
constexpr auto no = Verdict::refused;

// The lambda at the end turns each label into a test name, so labels must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Types, CheckFieldTest,
    ::testing::Values(
        CheckCase{"text_anything", 'A', "#!  x", {}, ok, "#!  x", ""},
        CheckCase{"number_digits_and_blanks", 'N', "217 55", {}, ok, "217 55", ""},
        CheckCase{"number_letter", 'N', "21a ", {}, no, "21a ", numeric},
        CheckCase{"number_one_digit_right_aligned", 'N', "7 ", {}, ok, "07", ""},
        CheckCase{"number_blank_kept", 'N', "  ", {}, ok, "  ", ""},
        CheckCase{"day_after_february_30", 'D', "30", 2, no, "30", bad_day},
        CheckCase{"day_after_february_29", 'D', "29", 2, ok, "29", ""},
        CheckCase{"day_after_april_31", 'D', "31", 4, no, "31", bad_day},
        CheckCase{"day_without_month_31", 'D', "31", std::nullopt, ok, "31", ""},
        CheckCase{"day_zero", 'D', "00", std::nullopt, no, "00", bad_day},
        CheckCase{"day_blank", 'D', "  ", 2, ok, "  ", ""},
        CheckCase{"day_letters", 'D', "3x", std::nullopt, no, "3x", numeric},
        CheckCase{"month_13", 'M', "13", {}, no, "13", bad_month},
        CheckCase{"key_month_one_digit", 'm', " 6", {}, ok, "06", ""},
        CheckCase{"month_zero", 'M', "0 ", {}, no, "00", bad_month},
        CheckCase{"year_typed_5", 'Y', "5 ", {}, ok, "05", ""},
        CheckCase{"key_year_00", 'y', "00", {}, ok, "00", ""},
        CheckCase{"year_letters", 'y', "o5", {}, no, "o5", numeric},
        CheckCase{"sex_lower_case", 'F', "f", {}, ok, "F", ""},
        CheckCase{"sex_blank", 'F', " ", {}, ok, " ", ""},
        CheckCase{"sex_other", 'F', "x", {}, no, "X", std::string(field_message::invalid_sex)},
        CheckCase{"yes_no_e_lower_case", 'E', "e", {}, ok, "E", ""},
        CheckCase{
            "yes_no_e_blank", 'E', " ", {}, no, " ", std::string(field_message::invalid_yes_no_e)},
        CheckCase{"choice_of_six", '6', "6", {}, ok, "6", ""},
        CheckCase{"choice_of_four_five", '4', "5", {}, no, "5", "Enter 1 Through 4, Please"},
        CheckCase{"choice_zero", '3', "0", {}, no, "0", "Enter 1 Through 3, Please"},
        CheckCase{"choice_blank", '3', " ", {}, no, " ", "Enter 1 Through 3, Please"},
        CheckCase{"choice_letter", '6', "a", {}, no, "a", "Enter 1 Through 6, Please"},
        CheckCase{"unknown_type",
                  'Q',
                  "ab",
                  {},
                  Verdict::undefined_type,
                  "ab",
                  std::string(field_message::undefined_type)}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

// No year is passed in, so February allows 29 days. A blank month gives nullopt, and nullopt gives
// 31, the widest limit.
TEST(FieldChecks, MonthValueBoundsTheDayAfterIt) {
  EXPECT_EQ(month_value("02"), 2);
  EXPECT_EQ(month_value("  "), std::nullopt);
  EXPECT_EQ(days_in_month(month_value("02")), 29);
  EXPECT_EQ(days_in_month(month_value("11")), 30);
  EXPECT_EQ(days_in_month(month_value("12")), 31);
  EXPECT_EQ(days_in_month(std::nullopt), 31);
}

}  // namespace
}  // namespace vocato::history
