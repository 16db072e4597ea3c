#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/file_commit.h"
#include "records/catalog_slot.h"
#include "records/header_record.h"

namespace vocato::records {

// A new person's files as his first save leaves them: the .DMO and, as
// whole files, the .OMN and .OKY, with the user catalog's ten slots.
struct SavedPerson {
  std::vector<std::uint8_t> header_file;
  std::vector<std::uint8_t> history;
  std::vector<std::uint8_t> index;
  std::array<CatalogSlot, user_catalog_size> catalog{};
};

// A new person's files, made in one commit: record 1 of the .DMO is the
// header and the .CAT holds ten blank slots (the .OMN and .OKY, and the
// header's extension as the .DMO's record 2, come with the first save of a
// history; until then the one record reads as an empty extension). Until write_and_commit has returned neither is
// on the disk; dropped before, they leave nothing behind, and a crash at any
// instant leaves no person or a whole one.
class NewPersonFiles {
 public:
  NewPersonFiles(platform::Drives& drives, char data_drive, std::string file_name);

  // Opens the two new copies; fails as Drives::open does (64 a name the
  // drive refuses, 71 a drive that is not ready ...). Called again after a
  // failure, it opens the copies still missing.
  void open();
  // Writes the header and the blank catalog, then commits the two files.
  void write_and_commit(const HeaderRecord& header);
  // A person made with a history already saved (an import): the four files
  // of `saved` in the one commit.
  void write_and_commit(const SavedPerson& saved);

 private:
  platform::FileCommit commit_;
  char data_drive_;
  std::string file_name_;
  platform::RecordFile* header_ = nullptr;
  platform::RecordFile* catalog_ = nullptr;
};

}  // namespace vocato::records
