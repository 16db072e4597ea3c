#pragma once

#include <optional>
#include <string>

#include "common/error_guard.h"
#include "platform/drives.h"
#include "setup/config_record.h"

namespace vocato::setup {

// The configuration file on the program disk. It is only opened for reading
// to be read, and written whole through a commit, so that a crash leaves the
// old record or the new one and a read-only program disk can be read. Every
// step runs under the program's trap.
class ConfigFile {
 public:
  static constexpr const char* name = "VIDODOZ.CNF";

  ConfigFile(platform::Drives& drives, ErrorGuard& guard);

  // Record 1; a file that is missing or holds nothing yet reads as a new
  // record with every setting unset.
  ConfigRecord read();
  // Makes `record` record 1 of the file; the rest of the file is kept. A
  // record equal to the one on the disk is not written again.
  void write(const ConfigRecord& record);

 private:
  platform::Drives& drives_;
  ErrorGuard& guard_;
  std::optional<ConfigRecord> on_disk_;  // as last read or written
};

// The bytes of a configuration file that gives no setting yet, so that the
// first run asks for every one.
std::string unset_config_file();

}  // namespace vocato::setup
