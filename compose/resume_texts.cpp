/*
 * Converts stored fields into the text and dates a résumé shows; the functions keep no state and
 * do not call one another.
 */
#include "compose/resume_texts.h"

#include "records/byte_field.h"
#include "records/dates.h"
#include "records/letter_case.h"

namespace vocato::compose {

std::string trimmed(std::string_view text) {
  return records::trimmed_of_blanks_and_nuls(text);
}

std::string phone_text(std::string_view phone) {
  // substr throws when its start lies past the end, so a short field gives an empty part instead.
  const auto part = [&](std::size_t from, std::size_t length) {
    return from < phone.size() ? phone.substr(from, length) : std::string_view{};
  };
  std::string text;
  if (!records::is_empty_field(part(0, 3))) text += "(" + std::string(part(0, 3)) + ") ";
  if (!records::is_empty_field(part(3, 7)))
    text += std::string(part(3, 3)) + "-" + std::string(part(6, 4));
  // In "21755501990042" the four characters from position 10 give "x0042".
  if (phone.size() == 14 && !records::is_empty_field(part(10, 4)))
    text += "x" + std::string(part(10, 4));
  return text;
}

std::string upper_cased(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 'a' && code <= 'z') {
      c = static_cast<char>(code - ('a' - 'A'));
    } else {
      c = static_cast<char>(pc_capital(code));
    }
  }
  return out;
}

// A year count of zero or less gives an empty date, while a month outside 1 to 12 becomes 0 and
// the year is kept.
resume::Date resume_date(std::int16_t stored) {
  if (records::is_blank_date(stored) || records::years_since_base(stored) <= 0) return {};
  const int month = records::month_of(stored);
  return {records::base_year + records::years_since_base(stored),
          month >= 1 && month <= 12 ? month : 0};
}

}  // namespace vocato::compose
