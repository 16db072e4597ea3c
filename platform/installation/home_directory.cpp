#include "platform/installation/home_directory.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/installation/settings.h"

namespace vocato::platform {

namespace fs = std::filesystem;

fs::path default_home_directory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return fs::path(xdg) / "vocato";
  }
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr && *home != '\0' ? home : ".") / ".local" / "share" / "vocato";
}

fs::path installed_data_directory() {
  std::error_code ec;
  const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
  const fs::path bin = ec ? fs::current_path() : executable.parent_path();
  for (const fs::path& candidate :
       {bin / "share" / "vocato", bin.parent_path() / "share" / "vocato"}) {
    if (fs::is_directory(candidate, ec)) return candidate;
  }
  return bin.parent_path() / "share" / "vocato";
}

namespace {

void copy_missing(const fs::path& from_directory, const fs::path& to_directory) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(from_directory, ec)) {
    if (!entry.is_regular_file()) continue;
    const fs::path target = to_directory / entry.path().filename();
    if (!fs::exists(target, ec)) fs::copy_file(entry.path(), target, ec);
  }
}

void write_if_missing(const fs::path& path, const std::string& text) {
  std::error_code ec;
  if (fs::exists(path, ec)) return;
  std::ofstream out(path, std::ios::binary);
  out << text;
}

}  // namespace

void prepare_home(const fs::path& home, const fs::path& data_directory,
                  const std::vector<SeedFile>& seeds) {
  fs::create_directories(home);
  write_if_missing(home / settings_file_name, default_settings_text());
  const Settings settings = load_settings(home);

  fs::create_directories(settings.system_dir);
  copy_missing(data_directory / "system", settings.system_dir);
  for (const SeedFile& seed : seeds) write_if_missing(settings.system_dir / seed.name, seed.bytes);

  const fs::path inside = home.lexically_normal();
  for (const auto& [letter, directory] : settings.drives) {
    std::error_code ec;
    if (fs::exists(directory, ec)) continue;
    // A drive placed outside the home (a mounted disk) is never made up: a
    // missing one is a drive that is not ready.
    const fs::path relative = directory.lexically_normal().lexically_relative(inside);
    if (relative.empty() || *relative.begin() == "..") continue;
    fs::create_directories(directory);
    copy_missing(data_directory / "catalogs", directory);
  }
}

}  // namespace vocato::platform
