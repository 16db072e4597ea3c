#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/field_descriptor.h"

namespace vocato::history {

// The messages of the form's field checks.
namespace field_message {
inline constexpr std::string_view not_numeric = "Sorry, Input Must Be Numeric. Please Re-Enter";
inline constexpr std::string_view invalid_day = "Invalid day... Please Re-Enter...";
inline constexpr std::string_view invalid_month = "Invalid month... Please Re-Enter...";
inline constexpr std::string_view invalid_sex = "Enter (M)ale or (F)emale, Please";
inline constexpr std::string_view invalid_yes_no_e =
    "Sorry, Input Must be Y, N, or E.  Please Re-Enter";
inline constexpr std::string_view important = "This is an Important Item. Please Enter it";
inline constexpr std::string_view undefined_type = "Undefined Data Type. See Project Leader";
}  // namespace field_message

// "Enter 1 Through " + the type character + ", Please".
std::string choice_message(char type);

enum class Verdict {
  accepted,
  refused,
  undefined_type,  // a fault of the form definition, not of the user
};

// The outcome of checking one field: the value to keep (upper-cased or
// right-aligned where the type says so) or the message that refuses it.
struct FieldCheck {
  Verdict verdict = Verdict::accepted;
  std::string value;
  std::string message;
};

// Checks the value of a data field by its type (skills are checked by the
// skill entry, not here). `month` is the month last entered on the page,
// which bounds a day; nullopt allows 31 days. A two-character number, day,
// month or year holding one digit and one blank becomes "0" and the digit.
FieldCheck check_field(const records::FieldDescriptor& field, std::string value,
                       std::optional<int> month);

// The days of `month` (1-12): February 29 whatever the year; 31 when no
// month is known.
int days_in_month(std::optional<int> month);

// The month a validated month field holds, for the day field after it;
// nullopt when it is blank.
std::optional<int> month_value(std::string_view value);

}  // namespace vocato::history
