/*
 * Turns a JSON Resume document into a new person's files on the data drive. The document is parsed
 * and typed into the forms first, then the file name is checked against the drive, the skills are
 * loaded, and the finished records are committed in one last step. A single report gathers what
 * was cut or left out along the way and is returned with the file name.
 */
#include <algorithm>

#include "common/text.h"
#include "interchange/document_import.h"
#include "interchange/form_sections.h"
#include "interchange/interchange.h"
#include "interchange/json_input.h"
#include "interchange/json_resume_export.h"
#include "interchange/typed_save.h"
#include "platform/dos_name.h"
#include "platform/file_commit.h"
#include "records/new_person_files.h"
#include "records/person_files.h"
#include "records/person_skills.h"
#include "records/skill_files.h"

namespace vocato::interchange {

namespace {

// The new person's file name, checked as the new-name dialogue checks it.
std::string checked_file_name(platform::Drives& drives, char drive, std::string name) {
  if (name.empty())
    throw PersonError("the document's name gives no file name: give one with --person");
  const std::string wanted = name;
  // Changes a to z only, whatever the locale; `wanted` keeps the original spelling for the
  // message.
  std::transform(name.begin(), name.end(), name.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  if (records::is_reserved_file_name(name))
    throw PersonError("the file name " + name + " is kept for the person list");
  const auto dos = platform::parse_dos_name(name);
  // The parsed base must equal the whole name, so "B:LEE" and "LEE.X" are refused rather than
  // shortened to LEE.
  if (name.find(' ') != std::string::npos || !dos || dos->drive != 0 || !dos->extension.empty() ||
      dos->base != name) {
    throw PersonError("\"" + wanted + "\" is not a file name (up to 8 letters or digits)");
  }
  const std::vector<std::string> persons =
      drives.list(drive, records::extension_of(records::PersonFile::header));
  if (std::find(persons.begin(), persons.end(), name) != persons.end() ||
      drives.exists(records::person_file_name(drive, name, records::PersonFile::header))) {
    throw PersonError("drive " + drive_text(drive) + " holds a person " + name +
                      " already; it is never overwritten");
  }
  // Comes after the check for an existing name, so on a full drive a taken name is still reported
  // as taken.
  if (persons.size() >= 10) {
    throw PersonError("drive " + drive_text(drive) + " holds ten persons, as many as a disk holds");
  }
  return name;
}

}  // namespace

ImportResult import_person(platform::Drives& drives, const ImportRequest& request) {
  const records::ScreenDefinitions forms = read_forms(drives);
  const FormLayouts layouts(forms);
  ImportReport report;
  // Runs before anything on the data drive is touched, so a refused document changes nothing
  // there.
  const TypedHistory history =
      type_document(parse_document(request.document), layouts, request.now.year, report);

  // Must precede the name check, which relies on the files present on the drive.
  platform::recover_interrupted_commits(drives, request.data_drive);
  const std::string file_name =
      checked_file_name(drives, request.data_drive,
                        request.file_name ? *request.file_name : file_name_from(history.name.text));

  // The catalog choice keeps the catalogs the drive holds, in its order.
  std::vector<std::string> catalogs = history.catalogs;
  // unique() removes only neighbouring duplicates, so sorting comes first: B, A, B becomes A, B.
  std::sort(catalogs.begin(), catalogs.end());
  catalogs.erase(std::unique(catalogs.begin(), catalogs.end()), catalogs.end());
  std::array<std::string, records::user_catalog_size> blank_catalog;
  blank_catalog.fill(std::string(records::skill_name_length, ' '));
  records::PersonSkills skills(drives, request.data_drive, catalogs, blank_catalog);
  // A missing catalog is reported and does not stop the import.
  for (const std::string& code : skills.missing_catalogs()) {
    report.add("/meta/vocato/catalogs", "left out: drive " + drive_text(request.data_drive) +
                                            " has no " + records::catalog_base_name(code));
  }

  const records::SavedPerson saved =
      save_typed_history(history, forms, layouts, skills, request.now.year, report);
  records::NewPersonFiles files(drives, request.data_drive, file_name);
  files.write_and_commit(saved);
  return {file_name, report.lines()};
}

}  // namespace vocato::interchange
