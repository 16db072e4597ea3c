#pragma once

#include <filesystem>

namespace vocato::platform {

// $XDG_DATA_HOME/vocato, else ~/.local/share/vocato.
std::filesystem::path default_home_directory();

// Where the installed data files are: share/vocato beside or above the
// executable (the build tree keeps the same layout as an installation).
std::filesystem::path installed_data_directory();

// Creates the home on first use and seeds what is missing: the program-disk
// files into the program disk, the skill catalogs into a drive directory
// when that directory is created, a VIDODOZ.CNF with its settings unset and
// a vocato.conf with the defaults. Never overwrites a file that exists.
void prepare_home(const std::filesystem::path& home, const std::filesystem::path& data_directory);

}  // namespace vocato::platform
