#include "common/test_support/program_harness.h"

#include <fstream>
#include <random>
#include <sstream>

#include "platform/headless/key_script.h"

namespace vocato::testing {

void ScriptedFaults::fail(platform::Operation operation, std::string name, int number, int times) {
  faults_[{operation, std::move(name)}] = {number, times};
}

std::optional<int> ScriptedFaults::fault_for(platform::Operation operation,
                                             std::string_view name) const {
  const auto found = faults_.find({operation, std::string(name)});
  if (found == faults_.end() || found->second.second == 0) return std::nullopt;
  --found->second.second;
  return found->second.first;
}

namespace {

std::filesystem::path make_temporary_home() {
  std::random_device random;
  const auto base = std::filesystem::temp_directory_path() /
                    ("vocato-test-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(base / "SYSTEM");
  for (const char letter : std::string("ABCDE")) {
    std::filesystem::create_directories(base / std::string(1, letter));
  }
  return base;
}

}  // namespace

Machine::Machine(platform::DateTime now) : clock(now), home_(make_temporary_home()) {
  std::map<char, std::filesystem::path> letters;
  for (const char letter : std::string("ABCDE")) letters[letter] = home_ / std::string(1, letter);
  drives = std::make_unique<platform::Drives>(home_ / "SYSTEM", letters);
  drives->set_fault_injector(&faults);
  auto port = std::make_unique<platform::MemoryPrinterPort>();
  printer_port_ = port.get();
  printer = std::make_unique<platform::Printer>(std::move(port));
  printer->set_fault_injector(&faults);
  keys_ = std::make_unique<platform::ScriptedKeySource>(std::vector<platform::Key>{}, screen,
                                                        nullptr, false);
}

Machine::~Machine() {
  drives.reset();
  std::error_code ec;
  std::filesystem::remove_all(home_, ec);
}

void Machine::type(std::string_view script) {
  keys_->append(platform::parse_key_script(script));
}

std::filesystem::path Machine::drive_dir(char letter) const {
  return letter == 0 ? home_ / "SYSTEM" : home_ / std::string(1, letter);
}

platform::Platform Machine::platform() {
  return platform::Platform{screen, *keys_, *drives, *printer, clock};
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace vocato::testing
