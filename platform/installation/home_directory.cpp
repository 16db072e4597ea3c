#include "platform/installation/home_directory.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "platform/file_commit.h"
#include "platform/installation/settings.h"
#include "platform/message_text.h"
#include "platform/new_copy.h"
#include "platform/read_whole.h"
#include "platform/write_whole.h"

namespace vocato::platform {

namespace fs = std::filesystem;

fs::path default_home_directory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return fs::path(xdg) / "vocato";
  }
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr && *home != '\0' ? home : ".") / ".local" / "share" / "vocato";
}

fs::path installed_directory(const fs::path& relative) {
  std::error_code ec;
  const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
  const fs::path bin = ec ? fs::current_path() : executable.parent_path();
  for (const fs::path& candidate : {bin / relative, bin.parent_path() / relative}) {
    if (fs::is_directory(candidate, ec)) return candidate;
  }
  return bin.parent_path() / relative;
}

fs::path installed_data_directory() {
  return installed_directory(fs::path("share") / "vocato");
}

namespace {

// A seeded file appears whole or not at all: it is written as a new copy
// beside its place (created exclusively, never through a planted link) and
// renamed there, so that a run cut short while seeding leaves no half file
// that the next start would take for a whole one.
void put_whole(const fs::path& target, std::string_view bytes) {
  const fs::path copy = target.parent_path() / new_copy_name(target.filename().string());
  const int fd = create_new_copy(copy);
  if (fd < 0) return;
  bool written = write_whole(fd, bytes);
  written = ::close(fd) == 0 && written;
  std::error_code ec;
  if (written) fs::rename(copy, target, ec);
  if (!written || ec) fs::remove(copy, ec);
}

void copy_missing(const fs::path& from_directory, const fs::path& to_directory) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(from_directory, ec)) {
    if (!entry.is_regular_file()) continue;
    const fs::path target = to_directory / entry.path().filename();
    if (fs::exists(target, ec)) continue;
    if (const auto bytes = read_whole_file(entry.path())) put_whole(target, *bytes);
  }
}

void write_if_missing(const fs::path& path, const std::string& text) {
  std::error_code ec;
  if (fs::exists(path, ec)) return;
  put_whole(path, text);
}

// A directory vocato.conf names is outside text: a failure quotes it as a
// terminal can show it.
void create_named_directory(const fs::path& directory) {
  std::error_code ec;
  fs::create_directories(directory, ec);
  if (ec) {
    throw std::runtime_error("cannot create the directory '" +
                             excerpt_for_message(directory.string(), 120) + "': " + ec.message());
  }
}

bool lies_inside(const fs::path& directory, const fs::path& home) {
  const fs::path relative =
      directory.lexically_normal().lexically_relative(home.lexically_normal());
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

Settings prepare_home(const fs::path& home, const fs::path& data_directory,
                      const std::vector<SeedFile>& seeds) {
  create_named_directory(home);
  write_if_missing(home / settings_file_name, default_settings_text());
  Settings settings = load_settings(home);

  // One rule for every directory vocato.conf names: it is used if it exists,
  // and only one inside the home is made and seeded. One outside it (a
  // mounted disk, a shared program disk) is never made up or written to.
  std::error_code ec;
  if (lies_inside(settings.system_dir, home)) {
    create_named_directory(settings.system_dir);
    copy_missing(data_directory / "system", settings.system_dir);
    for (const SeedFile& seed : seeds) {
      write_if_missing(settings.system_dir / seed.name, seed.bytes);
    }
  } else if (!fs::is_directory(settings.system_dir, ec)) {
    throw std::runtime_error("the program disk " +
                             excerpt_for_message(settings.system_dir.string(), 120) +
                             " (system in " + settings_file_name + ") is not a directory");
  }
  for (const auto& [letter, directory] : settings.drives) {
    // A missing drive outside the home is a drive that is not ready.
    if (fs::exists(directory, ec) || !lies_inside(directory, home)) continue;
    create_named_directory(directory);
    copy_missing(data_directory / "catalogs", directory);
  }
  return settings;
}

}  // namespace vocato::platform
