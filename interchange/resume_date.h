#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vocato::interchange {

// A date of a JSON Resume document: "YYYY", "YYYY-MM" or "YYYY-MM-DD".
struct ResumeDate {
  int year = 0;
  int month = 0;  // 0: the year alone
  int day = 0;    // 0: no day
  friend bool operator==(const ResumeDate&, const ResumeDate&) = default;
};

// The date a text gives. A text of none of the three forms gives nullopt
// (a form the forms do not know, such as "June 2019" or "present"); a text
// of one of them that names no date ("2020-13", "2021-02-29") throws
// DocumentError at `pointer`.
std::optional<ResumeDate> parse_resume_date(std::string_view text, const std::string& pointer);

// A stored date (years from 1900, YY×100+MM) as "YYYY-MM", or "YYYY" when
// its month is 0; nullopt for a blank date and for one no calendar holds
// (a month above 12 or a negative value: a damaged record).
std::optional<std::string> resume_date_text(std::int16_t stored);
// A stored year alone as "YYYY"; nullopt when blank or damaged.
std::optional<std::string> resume_year_text(std::int16_t stored);

}  // namespace vocato::interchange
