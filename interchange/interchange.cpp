/*
 * Turns a stored person into document text, and a person's name into a file name. The export reads
 * the form layouts first, then the person's files, then the skill catalogs that the person's
 * header names, and builds the document from all three. Catalogs missing from the data drive are
 * added to the notes last.
 */
#include "interchange/interchange.h"

#include "common/text.h"
#include "interchange/form_sections.h"
#include "interchange/json_resume_export.h"
#include "interchange/letter_fold.h"
#include "platform/cp437.h"
#include "records/dates.h"
#include "records/person_skills.h"
#include "records/skill_files.h"

namespace vocato::interchange {

std::string file_name_from(std::string_view person_name) {
  const auto end = person_name.find_last_not_of(' ');
  if (end == std::string_view::npos) return "";
  // Searching back from the last non-blank keeps trailing padding from being taken for the gap
  // before the last word.
  const auto space = person_name.find_last_of(' ', end);
  const std::size_t start = space == std::string_view::npos ? 0 : space + 1;
  const std::string_view last = person_name.substr(start, end + 1 - start);
  std::string name;
  for (const char typed : last) {
    // The limit counts kept characters, not typed ones: O'Brien-Smith gives OBRIENSM.
    if (name.size() == 8) break;
    // A letter with marks is filed by its plain letter: Ramírez as RAMIREZ.
    const auto code = static_cast<std::uint8_t>(typed);
    // The unsigned code is tested because a marked letter can be negative as a char. One without a
    // plain letter becomes a blank, which is dropped below.
    const char c =
        code < 128 ? typed : ascii_letter_of(platform::cp437_to_unicode(code)).value_or(' ');
    if (c >= 'a' && c <= 'z') {
      name += static_cast<char>(c - 'a' + 'A');
    } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
      name += c;
    }
  }
  return name;
}

ExportResult export_person(platform::Drives& drives, const ExportRequest& request) {
  const FormLayouts layouts(read_forms(drives));
  const PersonOnFile person = read_person(drives, request.data_drive, request.file_name);
  const records::PersonSkills skills(drives, request.data_drive,
                                     records::catalog_codes_of(person.header), person.user_catalog);
  ExportedDocument exported =
      export_document(layouts, person, skills, records::stored_today(request.now));
  for (const std::string& code : skills.missing_catalogs()) {
    exported.notes.push_back("/meta/vocato/catalogs: drive " + drive_text(request.data_drive) +
                             " has no " + records::catalog_base_name(code) +
                             ": the skills of that catalog are left out");
  }
  return {document_text(exported.document), std::move(exported.notes), person.damaged};
}

}  // namespace vocato::interchange
