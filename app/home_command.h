#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "app/open_home.h"
#include "platform/clock.h"
#include "platform/drives.h"

namespace vocato::app {

// What a command run on a home works with: the home opened under its lock,
// its drives and the time the command takes as now.
struct HomeCommand {
  const OpenHome& home;
  platform::Drives& drives;
  platform::DateTime now;
};

// The message of a failure the command counts as bad input (status 2), or
// nullopt for one it counts as a disk error (status 1).
using RefusalMessage = std::function<std::optional<std::string>(const std::exception&)>;

// Runs `body` on the home of `line` and returns its status. A home that is no
// directory is refused when `home_must_exist`; a home another run holds is
// bad input. Every failure is told on one line as `command`: as bad input
// when `refusal` gives it a message, else as a disk error.
int run_on_home(std::string_view command, const CommandLine& line, bool home_must_exist,
                const RefusalMessage& refusal, const std::function<int(const HomeCommand&)>& body);

}  // namespace vocato::app
