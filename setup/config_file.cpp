/*
 * Reads and replaces the single configuration record, with the file work run as guarded steps. A
 * copy of the record last read or written lets a write of equal bytes be skipped.
 */
#include "setup/config_file.h"

#include <algorithm>

#include "platform/file_commit.h"

namespace vocato::setup {

ConfigFile::ConfigFile(platform::Drives& drives, ErrorGuard& guard)
    : drives_(drives), guard_(guard) {}

ConfigRecord ConfigFile::read() {
  ConfigRecord record;
  if (!drives_.exists(name)) return record;
  const bool was_read = guard_.step([&] {
    const platform::RecordFile file =
        drives_.open(name, ConfigRecord::size, platform::OpenMode::input);
    if (file.length_bytes() > 0) record.read_from(file, 1);
  });
  // A failed read may have filled `record` in part, so a fresh one is returned and nothing is
  // remembered as being on the disk.
  if (!was_read) return ConfigRecord();
  on_disk_ = record;
  return record;
}

void ConfigFile::write(const ConfigRecord& record) {
  if (on_disk_ && std::ranges::equal(on_disk_->bytes(), record.bytes())) return;
  const bool written = guard_.step([&] {
    platform::FileCommit commit(drives_);
    record.write_to(commit.add(name, ConfigRecord::size, platform::CopyStart::old_contents), 1);
    commit.commit();
  });
  // Remembered only after the commit went through, so that a failed write is tried again next
  // time.
  if (written) on_disk_ = record;
}

std::string unset_config_file() {
  const ConfigRecord unset;
  return {unset.bytes().begin(), unset.bytes().end()};
}

}  // namespace vocato::setup
