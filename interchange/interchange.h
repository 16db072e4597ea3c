#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/drives.h"

namespace vocato::interchange {

// A person's history to and from JSON Resume documents. Both directions
// read the forms (CVFORMS.SCN) and the base set of skills from the current
// drive and first finish or drop what an interrupted save left on the data
// drive. Failures throw: DocumentError for a document refused, PersonError
// for a person that cannot be exported or made, FormsError for forms that
// are missing or damaged, PlatformError for the disk.

struct ExportRequest {
  char data_drive = 'A';
  std::string file_name;  // the person's, as the person list shows it
  platform::DateTime now;
};
struct ExportResult {
  std::string document;              // UTF-8 JSON
  std::vector<std::string> notes;    // what the document leaves out
  std::vector<std::string> damaged;  // the person's damaged files, a line each
};
// The person's history as one JSON Resume document; nothing is written. Of
// damaged person files the document holds what can be read.
ExportResult export_person(platform::Drives& drives, const ExportRequest& request);

struct ImportRequest {
  char data_drive = 'A';
  std::string_view document;  // the bytes of the file
  // The new person's file name; without one it is made from the last word
  // of the document's name.
  std::optional<std::string> file_name;
  platform::DateTime now;
};
struct ImportResult {
  std::string file_name;
  std::vector<std::string> report;  // what was cut or left out, a line each
};
// Makes a new person from a JSON Resume document, as the person list's
// new-name dialogue and an all-sections data-entry run typing its facts
// would: refused when the person exists or the drive holds ten persons
// already; written in one commit only when the whole document has been
// typed, so a refusal, a crash or a full disk leaves no person behind.
ImportResult import_person(platform::Drives& drives, const ImportRequest& request);

// The file name made from a person's name (PC character set): the letters
// and digits of its last word, a letter with marks as its plain letter
// (Ramírez RAMIREZ), upper case, at most eight; empty when there are none.
std::string file_name_from(std::string_view person_name);

}  // namespace vocato::interchange
