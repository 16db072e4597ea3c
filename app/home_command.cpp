/*
 * Gives a command its surroundings and turns its outcome into an exit status. The home is settled
 * and opened, the drives and the time are made from it, and `body` runs while they are alive.
 * Exceptions end here as a message and a status.
 */
#include "app/home_command.h"

#include <filesystem>
#include <system_error>

#include "app/command_messages.h"
#include "platform/installation/home_directory.h"
#include "platform/installation/home_lock.h"
#include "platform/platform_error.h"

namespace vocato::app {

int run_on_home(std::string_view command, const CommandLine& line, bool home_must_exist,
                const RefusalMessage& refusal, const std::function<int(const HomeCommand&)>& body) {
  namespace fs = std::filesystem;
  const fs::path home = line.home ? fs::path(*line.home) : platform::default_home_directory();
  std::error_code ec;
  // With `ec` the test does not throw; a path that cannot be examined counts as no directory.
  if (home_must_exist && !fs::is_directory(home, ec)) {
    say(command, "there is no home directory " + home.string());
    return exit_bad_input;
  }
  platform::report_file_size_limit_as_error();
  try {
    const OpenHome open = open_home(home);
    platform::Drives drives(open.settings.system_dir, open.settings.drives);
    const platform::DateTime now = line.clock ? *line.clock : platform::SystemClock().now();
    // HomeCommand refers to locals of this block, so `body` must not keep it.
    return body({open, drives, now});
  } catch (const platform::HomeInUse& error) {
    say(command, error.what());
    return exit_bad_input;
  } catch (const std::exception& error) {
    if (const std::optional<std::string> refused = refusal(error)) {
      say(command, *refused);
      return exit_bad_input;
    }
    say(command, error.what());
    return exit_disk_error;
  }
}

}  // namespace vocato::app
