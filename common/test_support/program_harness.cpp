/*
 * Builds a machine for tests out of scratch directories, an in-memory printer port and scripted
 * keys. Drives and printer share one ScriptedFaults, so a failure a test asks for can reach
 * either.
 */
#include "common/test_support/program_harness.h"

#include "platform/headless/key_script.h"

namespace vocato::testing {

// A second call for the same operation and name replaces the earlier number and remaining count.
void ScriptedFaults::fail(platform::Operation operation, std::string name, int number, int times) {
  faults_[{operation, std::move(name)}] = {number, times};
}

std::optional<int> ScriptedFaults::fault_for(platform::Operation operation,
                                             std::string_view name) const {
  const auto found = faults_.find({operation, std::string(name)});
  if (found == faults_.end() || found->second.second == 0) return std::nullopt;
  // The count is used up inside a const method, hence the mutable map; with times 2, the third
  // matching call returns nullopt.
  --found->second.second;
  return found->second.first;
}

Machine::Machine(platform::DateTime now) : clock(now) {
  std::map<char, std::filesystem::path> letters;
  std::filesystem::create_directories(drive_dir(0));
  for (const char letter : std::string("ABCDE")) {
    letters[letter] = drive_dir(letter);
    std::filesystem::create_directories(letters[letter]);
  }
  drives = std::make_unique<platform::Drives>(drive_dir(0), letters);
  drives->set_fault_injector(&faults);
  auto port = std::make_unique<platform::MemoryPrinterPort>();
  // The pointer is taken before the move gives the printer the port; printed() reads through it.
  printer_port_ = port.get();
  printer = std::make_unique<platform::Printer>(std::move(port));
  printer->set_fault_injector(&faults);
  keys_ = std::make_unique<platform::ScriptedKeySource>(std::vector<platform::Key>{}, screen,
                                                        nullptr, false);
}

Machine::~Machine() {
  drives.reset();  // before the directories go
}

void Machine::type(std::string_view script) {
  keys_->append(platform::parse_key_script(script));
}

std::filesystem::path Machine::drive_dir(char letter) const {
  return letter == 0 ? home() / "SYSTEM" : home() / std::string(1, letter);
}

platform::Platform Machine::platform() {
  return platform::Platform{screen, *keys_, *drives, *printer, clock, export_settings};
}

std::vector<std::string> printed_lines(const std::string& printed) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = printed.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(printed.substr(start, end - start));
  }
  // "a\r\nb\r\n" gives "a", "b" and an empty string; empty input gives one empty element.
  lines.push_back(printed.substr(start));
  return lines;
}

}  // namespace vocato::testing
