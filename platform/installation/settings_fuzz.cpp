// vocato.conf is edited by hand: any text must load or be refused with a
// std::runtime_error, and what loads must name every drive and export NAME.RES.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/installation/settings.h"
#include "platform/test_support/fuzz_check.h"
#include "platform/test_support/scratch_directory.h"

namespace {

using vocato::testing::fuzz_require;

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One home directory for the whole run, removed at exit.
  static const vocato::testing::ScratchDirectory home;
  vocato::testing::write_file(home.path() / vocato::platform::settings_file_name,
                              {reinterpret_cast<const char*>(data), size});
  try {
    const vocato::platform::Settings settings = vocato::platform::load_settings(home.path());
    fuzz_require(settings.drives.size() == 5, "not exactly the drives A to E");
    for (const char letter : std::string("ABCDE")) {
      const auto drive = settings.drives.find(letter);
      fuzz_require(drive != settings.drives.end() && !drive->second.empty(),
                   "a drive without a path");
    }
    fuzz_require(!settings.system_dir.empty() && !settings.spool_file.empty(), "an empty path");
    fuzz_require(settings.exports.kinds.contains(vocato::platform::ExportKind::res),
                 "an export without NAME.RES");
  } catch (const std::runtime_error&) {
    // A line the settings do not know: the program stops with its message.
  }
  return 0;
}
