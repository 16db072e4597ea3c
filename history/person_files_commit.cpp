#include "history/person_files_commit.h"

#include <span>
#include <utility>

#include "platform/file_commit.h"
#include "platform/platform_error.h"
#include "records/person_files.h"

namespace vocato::history {

// Each new file is written whole as a copy beside the old one; the commit
// then puts all of them in place together.
std::optional<FileFailure> commit_person_files(platform::Drives& drives, char data_drive,
                                               std::string_view file_name,
                                               const PersonFilesUpdate& update) {
  using records::PersonFile;
  const std::pair<PersonFile, const std::optional<std::vector<std::uint8_t>>*> parts[] = {
      {PersonFile::history, &update.history},
      {PersonFile::index, &update.index},
      {PersonFile::header, &update.header}};
  platform::FileCommit commit(drives);
  std::string step = records::person_file_name(data_drive, file_name, PersonFile::header);
  try {
    for (const auto& [which, contents] : parts) {
      if (!*contents) continue;
      step = records::person_file_name(data_drive, file_name, which);
      const std::size_t length = records::record_length_of(which);
      platform::RecordFile& copy = records::add_person_file(commit, data_drive, file_name, which);
      const std::span<const std::uint8_t> bytes(**contents);
      for (std::size_t at = 0; at < bytes.size(); at += length)
        copy.write(static_cast<long>(at / length) + 1, bytes.subspan(at));
    }
    // Putting the copies in place fails for the set as a whole (a sync, the
    // marker, a rename): it is named by the person's header.
    step = records::person_file_name(data_drive, file_name, PersonFile::header);
    commit.commit();
  } catch (const platform::PlatformError& error) {
    return FileFailure{step, error.number(), error.what()};
  }
  return std::nullopt;
}

}  // namespace vocato::history
