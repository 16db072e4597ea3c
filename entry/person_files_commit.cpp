#include "entry/person_files_commit.h"

#include <algorithm>

#include "platform/platform_error.h"
#include "records/person_files.h"

namespace vocato::entry {

namespace {

// Writes the records of `contents` that differ from the file's, those past
// its old end first: they are the only writes that need room on the disk, so
// a full disk is met before any byte the file held has changed.
void write_changes(platform::Drives& drives, const std::string& name, std::size_t record_length,
                   const std::vector<std::uint8_t>& contents) {
  platform::RecordFile file = drives.open(name, record_length, platform::OpenMode::random);
  const std::vector<std::uint8_t> old = file.contents();
  const std::span<const std::uint8_t> bytes(contents);
  const std::size_t records = (bytes.size() + record_length - 1) / record_length;
  const std::size_t old_records = old.size() / record_length;
  const auto write_if_changed = [&](std::size_t k) {
    const std::span<const std::uint8_t> record =
        bytes.subspan(k * record_length, std::min(record_length, bytes.size() - k * record_length));
    const std::size_t at = k * record_length;
    if (at + record.size() <= old.size() &&
        std::equal(record.begin(), record.end(), old.begin() + static_cast<std::ptrdiff_t>(at)))
      return;
    file.write(static_cast<long>(k) + 1, record);
  };
  for (std::size_t k = old_records; k < records; ++k) write_if_changed(k);
  for (std::size_t k = 0; k < std::min(old_records, records); ++k) write_if_changed(k);
  file.close();
}

}  // namespace

// Until the drive layer offers one commit of several files, each file is
// brought to its new contents in place, one after the other. A Save never
// makes a file shorter, so the new contents cover the old ones.
std::optional<FileFailure> commit_person_files(platform::Drives& drives, char data_drive,
                                               std::string_view file_name,
                                               const PersonFilesUpdate& update) {
  using records::PersonFile;
  const std::pair<PersonFile, const std::optional<std::vector<std::uint8_t>>*> files[] = {
      {PersonFile::history, &update.history},
      {PersonFile::index, &update.index},
      {PersonFile::header, &update.header}};
  for (const auto& [which, contents] : files) {
    if (!*contents) continue;
    const std::string name = records::person_file_name(data_drive, file_name, which);
    try {
      write_changes(drives, name, records::record_length_of(which), **contents);
    } catch (const platform::PlatformError& error) {
      return FileFailure{name, error.number(), error.what()};
    }
  }
  return std::nullopt;
}

}  // namespace vocato::entry
