#include "records/new_person_files.h"

#include "records/person_files.h"

namespace vocato::records {

NewPersonFiles::NewPersonFiles(platform::Drives& drives, char data_drive, std::string file_name)
    : commit_(drives), data_drive_(data_drive), file_name_(std::move(file_name)) {}

void NewPersonFiles::open() {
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

}  // namespace vocato::records
