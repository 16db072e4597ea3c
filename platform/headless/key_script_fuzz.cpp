// Key scripts come from outside tools: any bytes must give keys or a
// KeyScriptError, and every key must be one the key sources can deliver.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/test_support/fuzz_check.h"

namespace {

using vocato::testing::fuzz_require;

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  try {
    const auto keys = vocato::platform::parse_key_script(script);
    fuzz_require(keys.size() <= script.size(), "more keys than characters");
    std::size_t line_feeds = 0;
    for (const auto& key : keys) {
      // One character, NUL and a scan code, or a character the PC does not hold.
      fuzz_require(key.size() == 1 || (key.size() == 2 && key[0] == '\0') ||
                       key == vocato::platform::unheld_character,
                   "malformed key");
      if (key == "\n") ++line_feeds;
    }
    // Line ends are ignored: a line feed key can only be written <Ctrl-J>.
    std::size_t written = 0;
    for (auto at = script.find("<Ctrl-J>"); at != std::string_view::npos;
         at = script.find("<Ctrl-J>", at + 1)) {
      ++written;
    }
    fuzz_require(line_feeds <= written, "a line end became a key");
  } catch (const vocato::platform::KeyScriptError&) {
    // The refusal the headless interface reports with exit status 2.
  }
  return 0;
}
