/*
 * Collects a new person's files in one FileCommit and commits them only after every record is
 * written. Both write_and_commit forms call open first, so a caller may open early to learn of a
 * failure or skip that step.
 */
#include "records/new_person_files.h"

#include <algorithm>
#include <span>

#include "records/person_files.h"

namespace vocato::records {

namespace {

// Writes `bytes` record by record from record 1.
void write_whole(platform::RecordFile& file, std::span<const std::uint8_t> bytes) {
  // The last piece may be shorter than a record: 10 bytes at length 4 go out as 4, 4 and 2. Empty
  // input writes nothing.
  const std::size_t length = file.record_length();
  for (std::size_t at = 0, number = 1; at < bytes.size(); at += length, ++number) {
    file.write(static_cast<long>(number), bytes.subspan(at, std::min(length, bytes.size() - at)));
  }
}

}  // namespace

NewPersonFiles::NewPersonFiles(platform::Drives& drives, char data_drive, std::string file_name)
    : commit_(drives), data_drive_(data_drive), file_name_(std::move(file_name)) {}

void NewPersonFiles::open() {
  // A pointer is set only once its file was added, so a repeated call does not add that file
  // twice.
  if (catalog_ == nullptr) {
    catalog_ = &add_person_file(commit_, data_drive_, file_name_, PersonFile::catalog);
  }
  if (header_ == nullptr) {
    header_ = &add_person_file(commit_, data_drive_, file_name_, PersonFile::header);
  }
}

void NewPersonFiles::write_and_commit(const HeaderRecord& header) {
  open();
  write_blank_catalog(*catalog_);
  header.write_to(*header_, 1);
  commit_.commit();
}

void NewPersonFiles::write_and_commit(const SavedPerson& saved) {
  open();
  platform::RecordFile& history =
      add_person_file(commit_, data_drive_, file_name_, PersonFile::history);
  platform::RecordFile& index =
      add_person_file(commit_, data_drive_, file_name_, PersonFile::index);
  for (int k = 1; k <= user_catalog_size; ++k)
    saved.catalog[static_cast<std::size_t>(k - 1)].write_to(*catalog_, k);
  write_whole(*header_, saved.header_file);
  write_whole(history, saved.history);
  write_whole(index, saved.index);
  commit_.commit();
}

}  // namespace vocato::records
