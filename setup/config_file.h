#pragma once

#include <string>

#include "common/error_guard.h"
#include "platform/drives.h"
#include "platform/record_file.h"
#include "setup/config_record.h"

namespace vocato::setup {

// The configuration file on the program disk, opened by record. Every step
// runs under the program's trap; a step the trap skipped leaves the file
// closed and the steps after it do nothing.
class ConfigFile {
 public:
  static constexpr const char* name = "VIDODOZ.CNF";

  // Opens the file, creating it empty when it is missing.
  ConfigFile(platform::Drives& drives, ErrorGuard& guard);

  // Record 1; a file that holds nothing yet reads as a new record with every
  // setting unset.
  ConfigRecord read();
  void write(const ConfigRecord& record);
  void close();

 private:
  ErrorGuard& guard_;
  platform::RecordFile file_;
};

// The bytes of a configuration file that gives no setting yet, so that the
// first run asks for every one.
std::string unset_config_file();

}  // namespace vocato::setup
