/*
 * Creates uniquely named directories that are removed along with their object, and writes and
 * reads whole files for tests. Failing to create a directory or write a file throws, while
 * clean-up and reading stay silent.
 */
#include "platform/test_support/scratch_directory.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vocato::testing {

namespace fs = std::filesystem;

namespace {

fs::path parent_for(ScratchPlace place) {
  fs::path shm("/dev/shm");
  std::error_code ec;
  // Falls back to the temporary directory when shared memory is absent or not writable.
  if (place == ScratchPlace::memory && fs::is_directory(shm, ec) &&
      ::access(shm.c_str(), W_OK) == 0) {
    return shm;
  }
  return fs::temp_directory_path();
}

}  // namespace

ScratchDirectory::ScratchDirectory(ScratchPlace place) {
  std::string pattern = (parent_for(place) / "vocato-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` must be writable and holds the real name
  // afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void write_file(const fs::path& path, std::string_view bytes) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings out errors that the stream's destructor would swallow; a failed open is
  // caught here too.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vocato::testing
