/*
 * Small test helpers that write and read whole files in binary, so line ends stay as they are, and
 * turn a thrown PlatformError into its number.
 */
#include "platform/test_support/files.h"

#include <fstream>
#include <iterator>

#include "platform/platform_error.h"

namespace vocato::platform::test {

void write_bytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_bytes(const std::filesystem::path& path) {
  // A file that cannot be opened yields no characters, hence an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Other exception types pass through to the caller.
int error_number_of(const std::function<void()>& step) {
  try {
    step();
  } catch (const PlatformError& error) {
    return error.number();
  }
  return 0;
}

}  // namespace vocato::platform::test
