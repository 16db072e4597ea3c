#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/drives.h"

namespace vocato::records::testing {

// A scratch directory that stands for drive B and the current drive, removed
// with the object.
class TestDrive {
 public:
  TestDrive() : dir_(make_dir()), drives_(dir_, {{'B', dir_}}) {}
  ~TestDrive() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TestDrive(const TestDrive&) = delete;
  TestDrive& operator=(const TestDrive&) = delete;

  platform::Drives& drives() { return drives_; }
  const std::filesystem::path& dir() const { return dir_; }

  // Writes raw bytes as the file `name` (upper case, as the programs create it).
  void put_bytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(dir_ / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::uint8_t> bytes_of(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  static std::filesystem::path make_dir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vocato_records_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
  }

  std::filesystem::path dir_;
  platform::Drives drives_;
};

}  // namespace vocato::records::testing
