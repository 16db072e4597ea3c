#include "history/person_file_set.h"

#include <exception>

#include "platform/file_commit.h"
#include "records/index_rebuild.h"
#include "records/person_files.h"

namespace vocato::history {

PersonFileSet::PersonFileSet(platform::Drives& drives, char data_drive, std::string file_name)
    : drives_(drives), data_drive_(data_drive), file_name_(std::move(file_name)) {}

void PersonFileSet::open() {
  using records::PersonFile;
  // What an interrupted Save left is finished or discarded first; a failure
  // there is named by the set's header.
  opening_ = PersonFile::header;
  platform::recover_interrupted_commits(drives_, data_drive_);
  const auto open_one = [&](PersonFile which) {
    opening_ = which;
    return records::open_person_file(drives_, data_drive_, file_name_, which,
                                     platform::OpenMode::random);
  };
  index_rebuilt_ = false;
  try {
    opening_ = PersonFile::index;
    index_ =
        records::open_person_index(drives_, data_drive_, file_name_, platform::OpenMode::random);
    header_ = open_one(PersonFile::header);
    history_ = open_one(PersonFile::history);
    // Checked on copies read whole, so that a failed read names its file.
    opening_ = PersonFile::index;
    platform::RecordFile index = index_.is_open() ? platform::RecordFile::in_memory(
                                                        index_.record_length(), index_.contents())
                                                  : platform::RecordFile();
    opening_ = PersonFile::history;
    const platform::RecordFile history =
        platform::RecordFile::in_memory(history_.record_length(), history_.contents());
    if (records::mend_person_index(index, history)) {
      index_ = std::move(index);
      index_rebuilt_ = true;
    }
  } catch (...) {
    close_quietly();
    throw;
  }
}

void PersonFileSet::close_quietly() noexcept {
  try {
    close();
  } catch (...) {
    // Only files nothing was written to are closed this way.
  }
}

void PersonFileSet::close() {
  // Every file is closed even when one fails; the first failure is passed on.
  std::exception_ptr first;
  for (platform::RecordFile* file : {&header_, &history_, &index_}) {
    try {
      file->close();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace vocato::history
