#pragma once

#include <cstdint>
#include <string>

namespace vocato {

// The capital of a letter of the PC character set beyond ASCII, as the PC's
// own country upper-case table gives it: its capital where the set has one
// (é É, ñ Ñ, ö Ö), else the plain capital (á à â A, í ì î ï I, ó ò ô O,
// ú ù û U, è ê ë E, ÿ Y). Every other code is given back as it is.
unsigned char pc_capital(unsigned char code);

// Upper-cases in place: every code from 97 to 127 becomes (code AND 95),
// which turns a-z into A-Z (and "{" into "["); a letter of the PC character
// set beyond ASCII becomes its pc_capital, and every other code stays, so
// that no letter turns into a control code.
void to_upper(std::string& text);
// Upper-cases like to_upper and returns the letter_sum: the 16-bit sum of
// (code - 64) over the upper-cased text; a negative sum gets 32767 added and
// a sum of exactly 92 becomes 93.
std::int16_t to_upper_with_sum(std::string& text);

}  // namespace vocato
