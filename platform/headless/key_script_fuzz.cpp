// Key scripts come from outside tools: any bytes must give keys or a
// KeyScriptError, every key must be one the key sources can deliver, and
// the script read in pieces must give the same keys or the same refusal.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/test_support/fuzz_check.h"

namespace {

using vocato::testing::fuzz_require;

// The keys of the script handed to the reader a byte at a time, as a slow
// pipe would.
std::vector<vocato::platform::Key> keys_read_by_byte(std::string_view script) {
  vocato::platform::KeyScriptReader reader([&script](std::span<char> into) -> std::size_t {
    if (script.empty() || into.empty()) return 0;
    into[0] = script[0];
    script.remove_prefix(1);
    return 1;
  });
  std::vector<vocato::platform::Key> keys;
  while (auto key = reader.next()) keys.push_back(*key);
  return keys;
}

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
    fuzz_require(keys == keys_read_by_byte(script), "read by byte, the script gave other keys");
  } catch (const vocato::platform::KeyScriptError& error) {
    // The refusal the headless interface reports with exit status 2, also
    // when the script is read a byte at a time.
    try {
      keys_read_by_byte(script);
      fuzz_require(false, "read by byte, a refused script was accepted");
    } catch (const vocato::platform::KeyScriptError& by_byte) {
      fuzz_require(std::string_view(by_byte.what()) == error.what(),
                   "read by byte, the script was refused with another message");
    }
  }
  return 0;
}
