#pragma once

#include <string>
#include <string_view>

namespace vocato::records {

// A number as the system writes it into keys: its decimal digits after one
// blank for a value of 0 or more, or after a minus sign (" 10", "-5").
std::string signed_decimal_text(long value);

// Byte-wise comparison of two texts as unsigned characters; a text that is a
// prefix of a longer one comes first. Returns <0, 0 or >0.
int compare_bytes(std::string_view a, std::string_view b);

}  // namespace vocato::records
