#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "interchange/form_sections.h"
#include "interchange/item_export.h"
#include "interchange/stored_entries.h"
#include "platform/drives.h"
#include "records/catalog_slot.h"
#include "records/header_extension.h"
#include "records/header_record.h"
#include "records/person_skills.h"

namespace vocato::interchange {

// A person's files as the export reads them.
struct PersonOnFile {
  records::HeaderRecord header;
  records::HeaderExtension header_extension;
  StoredHistory history;
  std::array<std::string, records::user_catalog_size> user_catalog;
  // A line for each damaged file, as data entry says it.
  std::vector<std::string> damaged;
};

// Reads the person `file_name` of `data_drive`, after finishing or dropping
// what an interrupted save left there. A person without a .DMO is refused
// (PersonError); a person never saved has no history yet. What can be read
// of damaged files is read, and each is named in `damaged`: a file cut
// short, a history missing beside an index with entries, an index rebuilt
// from the history. Disk failures throw PlatformError.
PersonOnFile read_person(platform::Drives& drives, char data_drive, std::string_view file_name);

// The person's history as a JSON Resume document: `basics` (name, e-mail,
// phones, address, the objective notes as `summary`), `work` (the present,
// concurrent, past and additional past positions, in that order),
// `volunteer` (civic and professional activities), `education` (post high
// school, then high school), `awards`, `certificates` (licenses, then other
// training), `publications`, `projects` (the presentations), `references`
// and `skills` (the résumé's tally of the person's skills, most months
// first). What the forms keep beyond JSON Resume stands in each item's
// "vocato" object. `today` (a stored date) ends the present position.
struct ExportedDocument {
  nlohmann::ordered_json document;
  ExportNotes notes;
};
ExportedDocument export_document(const FormLayouts& layouts, const PersonOnFile& person,
                                 const records::PersonSkills& skills, std::int16_t today);

// The document as the export writes it: UTF-8, indented by two spaces, with
// a line end after the last brace.
std::string document_text(const nlohmann::ordered_json& document);

// The person asked for does not exist, or exists already.
class PersonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vocato::interchange
