#include "app/open_home.h"

#include "platform/installation/home_directory.h"
#include "setup/config_file.h"

namespace vocato::app {

OpenHome open_home(const std::filesystem::path& home) {
  OpenHome open;
  std::filesystem::create_directories(home);
  // A second run on the same home is refused before it touches anything.
  open.lock = std::make_unique<platform::HomeLock>(home);
  open.settings = platform::prepare_home(home, platform::installed_data_directory(),
                                         {{setup::ConfigFile::name, setup::unset_config_file()}});
  return open;
}

}  // namespace vocato::app
