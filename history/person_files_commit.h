#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"

namespace vocato::history {

// The new contents of the person's files one Save replaces; a file without
// new contents is left as it is.
struct PersonFilesUpdate {
  std::optional<std::vector<std::uint8_t>> header;   // .DMO
  std::optional<std::vector<std::uint8_t>> history;  // .OMN
  std::optional<std::vector<std::uint8_t>> index;    // .OKY
};

// A file step that failed: the file's DOS name ("B:LEE.OMN"), the error
// number of the drive layer and its own description.
struct FileFailure {
  std::string file_name;
  int error_number = 0;
  std::string detail;
};

// Replaces the person's files by their new contents in one commit of the
// drive layer: after a crash, a kill or a full disk at any instant, and the
// recovery every program runs before it opens a person's files, either all
// of them are new or all are as they were. Nothing is reported but a
// failure, which names the file and the cause.
std::optional<FileFailure> commit_person_files(platform::Drives& drives, char data_drive,
                                               std::string_view file_name,
                                               const PersonFilesUpdate& update);

}  // namespace vocato::history
