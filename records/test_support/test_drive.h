#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/test_support/scratch_directory.h"

namespace vocato::records::testing {

// A scratch directory that stands for drive B and the current drive, removed
// with the object.
class TestDrive {
 public:
  explicit TestDrive(vocato::testing::ScratchPlace place = vocato::testing::ScratchPlace::temporary)
      : dir_(place), drives_(dir_.path(), {{'B', dir_.path()}}) {}

  platform::Drives& drives() { return drives_; }
  const std::filesystem::path& dir() const { return dir_.path(); }

  // Writes raw bytes as the file `name` (upper case, as the programs create it).
  void put_bytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    vocato::testing::write_file(dir() / name,
                                {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  }
  std::vector<std::uint8_t> bytes_of(const std::string& name) const {
    const std::string bytes = vocato::testing::read_file(dir() / name);
    return {bytes.begin(), bytes.end()};
  }
  // Every file on the drive by name, with its bytes.
  using Files = std::map<std::string, std::vector<std::uint8_t>>;
  Files files() const {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(dir())) {
      const std::string name = entry.path().filename().string();
      files[name] = bytes_of(name);
    }
    return files;
  }
  // Removes every file from the drive.
  void clear() const {
    for (const auto& entry : std::filesystem::directory_iterator(dir())) {
      std::filesystem::remove(entry.path());
    }
  }

 private:
  vocato::testing::ScratchDirectory dir_;
  platform::Drives drives_;
};

}  // namespace vocato::records::testing
