// vocato.conf is edited by hand: any text must load or be refused with a
// std::runtime_error, and what loads must name every drive.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/installation/settings.h"

namespace {

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "settings_fuzz: %s\n", what);
  std::abort();
}

// One home directory for the whole run, removed at exit.
class ScratchHome {
 public:
  ScratchHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vocato-fuzz-XXXXXX").string();
    require(::mkdtemp(pattern.data()) != nullptr, "mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchHome() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchHome(const ScratchHome&) = delete;
  ScratchHome& operator=(const ScratchHome&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScratchHome home;
  {
    std::ofstream out(home.path() / vocato::platform::settings_file_name,
                      std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    require(static_cast<bool>(out.flush()), "cannot write vocato.conf");
  }
  try {
    const vocato::platform::Settings settings = vocato::platform::load_settings(home.path());
    require(settings.drives.size() == 5, "not exactly the drives A to E");
    for (const char letter : std::string("ABCDE")) {
      const auto drive = settings.drives.find(letter);
      require(drive != settings.drives.end() && !drive->second.empty(), "a drive without a path");
    }
    require(!settings.system_dir.empty() && !settings.spool_file.empty(), "an empty path");
  } catch (const std::runtime_error&) {
    // A line the settings do not know: the program stops with its message.
  }
  return 0;
}
