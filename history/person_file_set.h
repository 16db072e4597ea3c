#pragma once

#include <string>
#include <string_view>

#include "platform/drives.h"
#include "platform/record_file.h"
#include "records/person_files.h"

namespace vocato::history {

// The person's .DMO, .OMN and .OKY, open for reading and writing (created
// when missing) while an entry session works on them. Save closes them to
// replace them and opens the new ones. Failures throw PlatformError. An
// index that does not match the history is rebuilt from it in memory as the
// files are opened; the next Save writes it.
class PersonFileSet {
 public:
  PersonFileSet(platform::Drives& drives, char data_drive, std::string file_name);

  // Opens the three files; when one fails, none stays open and
  // failed_file() tells which.
  void open();
  // Whether the last open rebuilt the index (it is then held in memory).
  bool index_rebuilt() const { return index_rebuilt_; }
  records::PersonFile failed_file() const { return opening_; }
  void close();
  // Closes them, ignoring failures (nothing was written to them).
  void close_quietly() noexcept;
  bool is_open() const { return header_.is_open() && history_.is_open() && index_.is_open(); }

  platform::Drives& drives() { return drives_; }
  char data_drive() const { return data_drive_; }
  const std::string& file_name() const { return file_name_; }
  platform::RecordFile& header() { return header_; }
  platform::RecordFile& history() { return history_; }
  platform::RecordFile& index() { return index_; }

 private:
  platform::Drives& drives_;
  char data_drive_;
  std::string file_name_;
  platform::RecordFile header_;
  platform::RecordFile history_;
  platform::RecordFile index_;
  records::PersonFile opening_ = records::PersonFile::index;
  bool index_rebuilt_ = false;
};

}  // namespace vocato::history
