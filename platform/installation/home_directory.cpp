#include "platform/installation/home_directory.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "platform/file_commit.h"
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

// A seeded file appears whole or not at all: it is written as a new copy
// beside its place and renamed there, so that a run cut short while seeding
// leaves no half file that the next start would take for a whole one.
void put_whole(const fs::path& target, const std::function<bool(const fs::path&)>& write_copy) {
  const fs::path copy = target.parent_path() / new_copy_name(target.filename().string());
  std::error_code ec;
  if (write_copy(copy)) fs::rename(copy, target, ec);
  if (ec || fs::exists(copy, ec)) fs::remove(copy, ec);
}

void copy_missing(const fs::path& from_directory, const fs::path& to_directory) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(from_directory, ec)) {
    if (!entry.is_regular_file()) continue;
    const fs::path target = to_directory / entry.path().filename();
    if (fs::exists(target, ec)) continue;
    put_whole(target, [&](const fs::path& copy) {
      std::error_code copy_error;
      return fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing, copy_error);
    });
  }
}

void write_if_missing(const fs::path& path, const std::string& text) {
  std::error_code ec;
  if (fs::exists(path, ec)) return;
  put_whole(path, [&](const fs::path& copy) {
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    return static_cast<bool>(out);
  });
}

bool lies_inside(const fs::path& directory, const fs::path& home) {
  const fs::path relative =
      directory.lexically_normal().lexically_relative(home.lexically_normal());
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

void prepare_home(const fs::path& home, const fs::path& data_directory,
                  const std::vector<SeedFile>& seeds) {
  fs::create_directories(home);
  write_if_missing(home / settings_file_name, default_settings_text());
  const Settings settings = load_settings(home);

  // One rule for every directory vocato.conf names: it is used if it exists,
  // and only one inside the home is made and seeded. One outside it (a
  // mounted disk, a shared program disk) is never made up or written to.
  std::error_code ec;
  if (lies_inside(settings.system_dir, home)) {
    fs::create_directories(settings.system_dir);
    copy_missing(data_directory / "system", settings.system_dir);
    for (const SeedFile& seed : seeds) {
      write_if_missing(settings.system_dir / seed.name, seed.bytes);
    }
  } else if (!fs::is_directory(settings.system_dir, ec)) {
    throw std::runtime_error("the program disk " + settings.system_dir.string() + " (system in " +
                             settings_file_name + ") is not a directory");
  }
  for (const auto& [letter, directory] : settings.drives) {
    // A missing drive outside the home is a drive that is not ready.
    if (fs::exists(directory, ec) || !lies_inside(directory, home)) continue;
    fs::create_directories(directory);
    copy_missing(data_directory / "catalogs", directory);
  }
}

}  // namespace vocato::platform
