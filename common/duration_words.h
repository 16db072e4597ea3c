#pragma once

#include <string>

namespace vocato {

// A number of months as words: "5 years 3 months", "1 year", "7 months",
// "0 months".
std::string months_in_words(int months);

}  // namespace vocato
