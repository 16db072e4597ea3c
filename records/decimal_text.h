#pragma once

#include <string>
#include <string_view>

namespace vocato::records {

// A number as the system writes it into keys: its decimal digits after one
// blank for a value of 0 or more, or after a minus sign (" 10", "-5").
std::string signed_decimal_text(long value);

// A number stored as decimal text in a data file, read as the programs read
// it: leading blanks are passed over and the digits up to the first other
// character count; text without digits reads as 0. Never negative; values
// beyond 9 digits are cut there.
int decimal_value(std::string_view text);

// `value` right-aligned in `width` characters, filled with `fill` (" 7",
// "07"); a value too wide keeps its last `width` digits.
std::string decimal_field(int value, int width, char fill);

// Byte-wise comparison of two texts as unsigned characters; a text that is a
// prefix of a longer one comes first. Returns <0, 0 or >0.
int compare_bytes(std::string_view a, std::string_view b);

}  // namespace vocato::records
