#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vocato {

// Removes trailing spaces.
void trim_right(std::string& text);
std::string trimmed_right(std::string_view text);
// `text` cut or padded on the right with spaces to `width`.
std::string padded(std::string_view text, std::size_t width);
// A number as BASIC prints it: a leading blank for a value of 0 or more.
std::string number_text(long value);

}  // namespace vocato
