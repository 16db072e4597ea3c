#pragma once

#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "interchange/field_bindings.h"
#include "interchange/stored_entries.h"
#include "records/person_skills.h"

namespace vocato::interchange {

// What an export leaves out of the document, one line for each: stored
// values no document can carry (a skill the catalogs no longer hold, a
// damaged date).
using ExportNotes = std::vector<std::string>;

// Writes the properties `bindings` name from one stored entry into `item`:
// texts from the PC character set into UTF-8, dates with their four-digit
// years, skills by name. Blank fields give no property. `where` names the
// item in the notes ("/work/2").
void export_bindings(std::span<const Binding> bindings, const EntryFields& fields,
                     const records::PersonSkills& skills, const std::string& where,
                     nlohmann::ordered_json& item, ExportNotes& notes);

// The lines of text fields as one paragraph: each line without its padding,
// a single space between them, blank lines left out. The form's line ends
// are only where its fields end, so they are not kept in the document.
std::string joined_lines(const std::vector<std::string>& lines);

}  // namespace vocato::interchange
