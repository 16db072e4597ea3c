#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/resume_document.h"

namespace vocato::compose {

// A phone field of 10 characters (area code, number) or 14 (and an
// extension) as the résumé shows it: "(123) 456-7890x1234", each part left
// out when its characters are blank.
std::string phone_text(std::string_view phone);

// Text without its trailing blanks and NUL bytes.
std::string trimmed(std::string_view text);

// Letters upper-cased for the résumé header: a-z, and the PC character set's
// accented small letters as pc_capital gives them (é É, í I); every other
// byte stays as it is, so no letter turns into a control character.
std::string upper_cased(std::string_view text);

// A stored date as the résumé tells it: the year, and the month when one
// was typed; an empty date for a blank one.
resume::Date resume_date(std::int16_t stored);

}  // namespace vocato::compose
