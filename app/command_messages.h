#pragma once

#include <string>
#include <string_view>

namespace vocato::app {

// The exit statuses of the commands: done, a disk error (or damaged files),
// bad input.
inline constexpr int exit_done = 0;
inline constexpr int exit_disk_error = 1;
inline constexpr int exit_bad_input = 2;

// Writes `text` on standard error, each of its lines as "vocato COMMAND: "
// and the line escaped and cut: nothing from outside can act on them.
void say(std::string_view command, const std::string& text);

// Standard output and standard error, written through the C library: the
// program links no iostreams, whose start every run would pay for.
void write_standard_output(std::string_view text);
void write_standard_error(std::string_view text);

}  // namespace vocato::app
