/*
 * Maps each kind of file in a person's set to its extension and record length, and builds on these
 * two mappings to name, open, check and commit the files. Naming goes through person_file_name, so
 * the lists, the messages and the files opened agree on one spelling. The catalog functions at the
 * end fill a new .CAT and read one back.
 */
#include "records/person_files.h"

#include "records/catalog_slot.h"
#include "records/header_record.h"
#include "records/history_record.h"
#include "records/index_entry.h"

namespace vocato::records {

std::string_view extension_of(PersonFile file) {
  switch (file) {
    case PersonFile::header:
      return "DMO";
    case PersonFile::history:
      return "OMN";
    case PersonFile::index:
      return "OKY";
    case PersonFile::catalog:
      return "CAT";
  }
  return "";
}

std::size_t record_length_of(PersonFile file) {
  switch (file) {
    case PersonFile::header:
      return HeaderRecord::size;
    case PersonFile::history:
      return HistoryRecord::size;
    case PersonFile::index:
      return IndexEntry::size;
    case PersonFile::catalog:
      return CatalogSlot::size;
  }
  return 0;
}

std::string person_file_name(char data_drive, std::string_view file_name, PersonFile file) {
  return std::string(1, data_drive) + ":" + std::string(file_name) + "." +
         std::string(extension_of(file));
}

std::vector<std::string> person_file_names(char data_drive, std::string_view file_name) {
  std::vector<std::string> names;
  names.reserve(person_files.size());
  for (const PersonFile file : person_files) {
    names.push_back(person_file_name(data_drive, file_name, file));
  }
  return names;
}

bool is_cut_short(PersonFile file, const platform::RecordFile& opened) {
  const std::uint64_t length = opened.length_bytes();
  const std::uint64_t record = record_length_of(file);
  // A 700-byte header leaves 188 over after one record of 512, so it counts as cut short. Zero
  // bytes divide evenly, so the header needs the second test; an empty file of the other kinds
  // passes as having no records.
  return length % record != 0 || (file == PersonFile::header && length < record);
}

std::string damaged_file_message(char data_drive, std::string_view file_name, PersonFile file) {
  return person_file_name(data_drive, file_name, file) +
         " is damaged: what can be read of it is shown.";
}

platform::RecordFile open_person_file(platform::Drives& drives, char data_drive,
                                      std::string_view file_name, PersonFile file,
                                      platform::OpenMode mode) {
  return drives.open(person_file_name(data_drive, file_name, file), record_length_of(file), mode);
}

platform::RecordFile& add_person_file(platform::FileCommit& commit, char data_drive,
                                      std::string_view file_name, PersonFile file,
                                      platform::CopyStart start) {
  return commit.add(person_file_name(data_drive, file_name, file), record_length_of(file), start);
}

bool is_reserved_file_name(std::string_view name) {
  // The comparison is exact, so the caller must pass the name in upper case and without padding:
  // "new" or "NEW " would not match.
  return name == "NEW FILE" || name == "NEWFILE" || name == "NEW";
}

void write_blank_catalog(platform::RecordFile& catalog) {
  const CatalogSlot blank;
  // Slots are numbered from 1, as write_to ignores any number below 1.
  for (int slot = 1; slot <= user_catalog_size; ++slot) blank.write_to(catalog, slot);
}

std::array<std::string, 10> read_user_catalog(const platform::RecordFile& catalog) {
  static_assert(user_catalog_size == 10);
  std::array<std::string, 10> names;
  // Filling every name first lets the loop stop early and still return ten names of full width.
  names.fill(std::string(CatalogSlot::name_field.width, ' '));
  const long records = catalog.record_count();
  CatalogSlot slot;
  for (long k = 1; k <= user_catalog_size && k <= records; ++k) {
    slot.read_from(catalog, k);
    // This slot and the later ones keep their spaces, even if later records hold names.
    if (slot.name_is_nul()) break;
    names[static_cast<std::size_t>(k - 1)] = slot.name();
  }
  return names;
}

}  // namespace vocato::records
