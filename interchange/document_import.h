#pragma once

#include <nlohmann/json.hpp>

#include "interchange/form_sections.h"
#include "interchange/import_report.h"
#include "interchange/typed_history.h"

namespace vocato::interchange {

// Reads a JSON Resume document into the values a person's forms would be
// typed with, section by section, in the order an all-sections run types
// them:
// - `work`: the first position without an end date is the present one and
//   the others without one are concurrent; the rest are past positions,
//   newest first, as many as the forms have pages for, the older ones folded into the additional
//   past positions as ending the present position folds them (three at
//   most). An item's "vocato" kind ("present", "concurrent", "past",
//   "additional") decides instead, as the export writes it.
// - `education`: an item of study type "High School" (or with a "vocato"
//   status) is the high school, the others post high school.
// - `certificates` are licenses, or other training by their "vocato" kind;
//   `projects` of type "presentation" or "talk" are presentations.
// - `basics.summary` gives the objective notes, a paragraph each, two
//   lines to a note; `skills` names skills for the user catalog.
// Entries beyond what the forms hold are left out; texts longer than their
// fields are cut; dates the forms cannot take are left out. Each is listed
// in `report`. A document of the wrong shape (an object where a text
// belongs, "2020-13") throws DocumentError. `clock_year` decides the century
// of a two-digit year, as typing does.
TypedHistory type_document(const nlohmann::json& document, const FormLayouts& layouts,
                           int clock_year, ImportReport& report);

}  // namespace vocato::interchange
