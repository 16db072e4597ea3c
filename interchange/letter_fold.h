#pragma once

#include <cstdint>
#include <optional>

namespace vocato::interchange {

// The plain ASCII letter a Latin letter with marks is written as: 'e' for
// é, ễ or ę, 'L' for Ł, 'D' for Đ; nullopt for any other character.
std::optional<char> ascii_letter_of(char32_t letter);

// The PC character set's code for the letter nearest to `letter`, one the
// set does not hold: ő ű and their capitals become ö ü Ö Ü, every other
// Latin letter with marks its plain letter (Ł L, ễ e); nullopt for any
// other character.
std::optional<std::uint8_t> nearest_pc_letter(char32_t letter);

}  // namespace vocato::interchange
