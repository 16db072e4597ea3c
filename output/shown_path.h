#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace vocato::output {

// A directory of this computer as the screen shows it: absolute, in the PC
// character set ('?' for a character it lacks or a byte that is no UTF-8),
// and at most `width` characters, its start cut to "..." when it is longer.
std::string shown_path(const std::filesystem::path& directory, std::size_t width);

}  // namespace vocato::output
