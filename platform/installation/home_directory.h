#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/installation/settings.h"

namespace vocato::platform {

// $XDG_DATA_HOME/vocato, else ~/.local/share/vocato.
std::filesystem::path default_home_directory();

// The installed directory `relative` ("share/vocato", "lib/vocato") beside
// or above the executable's (the build tree keeps the same layout as an
// installation); the one above when neither exists.
std::filesystem::path installed_directory(const std::filesystem::path& relative);

// Where the installed data files are: share/vocato beside or above the
// executable.
std::filesystem::path installed_data_directory();

// A file the program disk starts with that is not among the installed data
// files: the system's own configuration file in its first state.
struct SeedFile {
  std::string name;
  std::string bytes;
};

// Creates the home on first use and seeds what is missing: the installed
// program-disk files and `seeds` into the program disk, the skill catalogs
// into a drive directory when that directory is created, and a vocato.conf
// with the defaults. Never overwrites a file that exists, and a seeded file
// appears whole or not at all. Only directories inside the home are created
// and seeded; one outside it is used as it is, and a program disk outside it
// that does not exist is an error (std::runtime_error). Returns the home's
// settings (load_settings), read once for both.
Settings prepare_home(const std::filesystem::path& home,
                      const std::filesystem::path& data_directory,
                      const std::vector<SeedFile>& seeds);

}  // namespace vocato::platform
