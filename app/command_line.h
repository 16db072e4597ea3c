#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace vocato::app {

// The options of the vocato command.
struct CommandLine {
  std::optional<std::string> home;
  std::optional<std::string> keys_file;     // headless: keys from this file
  std::optional<std::string> screens_file;  // headless: snapshots to this file
  bool attributes = false;                  // snapshots carry the colour numbers
  std::optional<platform::DateTime> clock;  // a clock that stands still
  bool help = false;
};

// Parses the arguments (without the program name). Throws
// std::invalid_argument with a message for the user on a bad command line.
CommandLine parse_command_line(const std::vector<std::string>& arguments);

std::string usage_text();

}  // namespace vocato::app
