#include "setup/config_file.h"

namespace vocato::setup {

ConfigFile::ConfigFile(platform::Drives& drives, ErrorGuard& guard) : guard_(guard) {
  guard_.step([&] { file_ = drives.open(name, ConfigRecord::size, platform::OpenMode::random); });
}

ConfigRecord ConfigFile::read() {
  ConfigRecord record;
  if (!file_.is_open()) return record;
  const bool was_read = guard_.step([&] {
    if (file_.length_bytes() > 0) record.read_from(file_, 1);
  });
  return was_read ? record : ConfigRecord();
}

void ConfigFile::write(const ConfigRecord& record) {
  if (!file_.is_open()) return;
  guard_.step([&] { record.write_to(file_, 1); });
}

std::string unset_config_file() {
  const ConfigRecord unset;
  return {unset.bytes().begin(), unset.bytes().end()};
}

void ConfigFile::close() {
  if (!file_.is_open()) return;
  guard_.step([&] { file_.close(); });
}

}  // namespace vocato::setup
