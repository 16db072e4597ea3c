#pragma once

#include <string>
#include <vector>

namespace vocato::platform {

// The request shown while the terminal is smaller than the 80x25 screen,
// naming its present size and broken into lines of at most `width`
// characters (words longer than a line are cut).
std::vector<std::string> size_message_lines(int width, int height);

}  // namespace vocato::platform
