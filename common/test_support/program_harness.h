#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "common/program.h"
#include "platform/clock.h"
#include "platform/drives.h"
#include "platform/fault_injector.h"
#include "platform/headless/scripted_keys.h"
#include "platform/printer.h"
#include "platform/test_support/scratch_directory.h"
#include "platform/virtual_screen.h"

namespace vocato::testing {

// Fails chosen steps with chosen error numbers, a given number of times each.
class ScriptedFaults : public platform::FaultInjector {
 public:
  // The next `times` steps of `operation` on `name` fail with `number`.
  void fail(platform::Operation operation, std::string name, int number, int times = 1);
  std::optional<int> fault_for(platform::Operation operation, std::string_view name) const override;

 private:
  mutable std::map<std::tuple<platform::Operation, std::string>, std::pair<int, int>> faults_;
};

// A whole machine for tests: a virtual screen, scripted keys, drives A-E and
// the program disk in a temporary directory, a printer that keeps its pages
// in memory and a clock that stands still.
class Machine {
 public:
  explicit Machine(platform::DateTime now = {2026, 12, 22, 10, 30, 0});
  ~Machine();

  // Keys in the headless key-script language ("<Enter>", "<F1>" ...).
  void type(std::string_view script);
  std::filesystem::path home() const { return home_.path(); }
  std::filesystem::path drive_dir(char letter) const;  // 0 for the program disk
  std::string printed() const { return printer_port_->output(); }
  std::size_t keys_read() const { return keys_->keys_read(); }

  platform::VirtualScreen screen;
  platform::FixedClock clock;
  ScriptedFaults faults;
  std::unique_ptr<platform::Drives> drives;
  std::unique_ptr<platform::Printer> printer;
  std::unique_ptr<platform::ScriptedKeySource> keys_;
  platform::ExportSettings export_settings;

  platform::Platform platform();

 private:
  ScratchDirectory home_;
  platform::MemoryPrinterPort* printer_port_ = nullptr;
};

// Printed output cut at the printer's line ends (CR LF); the last element is
// what follows the last line end.
std::vector<std::string> printed_lines(const std::string& printed);

}  // namespace vocato::testing
