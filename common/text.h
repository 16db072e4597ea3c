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

// Whether `text` holds nothing but spaces: a padded field left empty.
bool is_all_spaces(std::string_view text);
// Whether `text` holds nothing but spaces and tabs: a value typed outside
// the system, such as a document's text, that says nothing.
bool is_blank(std::string_view text);
// `text` with the capitals A to Z made small; every other byte (the PC
// character set's letters among them) stays as it is.
std::string lower(std::string_view text);
// A drive letter as the text that names it in messages and the session.
std::string drive_text(char drive);

}  // namespace vocato
