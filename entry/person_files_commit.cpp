#include "entry/person_files_commit.h"

#include <algorithm>
#include <vector>

#include "platform/platform_error.h"
#include "records/person_files.h"

namespace vocato::entry {

namespace {

// One file of the update, opened, with what it holds now.
struct OpenFile {
  std::string name;
  std::size_t record_length = 0;
  const std::vector<std::uint8_t>* contents = nullptr;
  platform::RecordFile file;
  std::vector<std::uint8_t> old;
};

// Writes the records of the new contents that differ from the old ones,
// those past the old end first: they are the only writes that need room on
// the disk, so a full disk is met before any byte the file held changes.
void write_changes(OpenFile& target) {
  const std::size_t length = target.record_length;
  const std::span<const std::uint8_t> bytes(*target.contents);
  const std::size_t records = (bytes.size() + length - 1) / length;
  const std::size_t old_records = target.old.size() / length;
  const auto write_if_changed = [&](std::size_t k) {
    const std::size_t at = k * length;
    const std::span<const std::uint8_t> record =
        bytes.subspan(at, std::min(length, bytes.size() - at));
    if (at + record.size() <= target.old.size() &&
        std::equal(record.begin(), record.end(),
                   target.old.begin() + static_cast<std::ptrdiff_t>(at)))
      return;
    target.file.write(static_cast<long>(k) + 1, record);
  };
  for (std::size_t k = old_records; k < records; ++k) write_if_changed(k);
  for (std::size_t k = 0; k < std::min(old_records, records); ++k) write_if_changed(k);
  target.file.close();
}

}  // namespace

// Until the drive layer offers one commit of several files, each file is
// brought to its new contents in place, one after the other. All of them are
// opened first, so a missing drive or a file that cannot be written is met
// before anything changes. A Save never makes a file shorter, so the new
// contents cover the old ones.
std::optional<FileFailure> commit_person_files(platform::Drives& drives, char data_drive,
                                               std::string_view file_name,
                                               const PersonFilesUpdate& update) {
  using records::PersonFile;
  const std::pair<PersonFile, const std::optional<std::vector<std::uint8_t>>*> parts[] = {
      {PersonFile::history, &update.history},
      {PersonFile::index, &update.index},
      {PersonFile::header, &update.header}};
  std::vector<OpenFile> files;
  for (const auto& [which, contents] : parts) {
    if (!*contents) continue;
    OpenFile& target = files.emplace_back();
    target.name = records::person_file_name(data_drive, file_name, which);
    target.record_length = records::record_length_of(which);
    target.contents = &**contents;
  }
  OpenFile* step = nullptr;
  try {
    for (OpenFile& target : files) {
      step = &target;
      target.file = drives.open(target.name, target.record_length, platform::OpenMode::random);
      target.old = target.file.contents();
    }
    for (OpenFile& target : files) {
      step = &target;
      write_changes(target);
    }
  } catch (const platform::PlatformError& error) {
    return FileFailure{step->name, error.number(), error.what()};
  }
  return std::nullopt;
}

}  // namespace vocato::entry
