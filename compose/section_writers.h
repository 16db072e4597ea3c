#pragma once

#include <string_view>

#include "common/resume_document.h"
#include "compose/composition.h"
#include "records/header_extension.h"
#include "records/header_record.h"

// One writer per résumé section. Each reads the person's records through the
// composition and adds its section to the résumé document, or leaves it out
// with a notice on the screen when the person has no material for it.
namespace vocato::compose {

// The name, address, telephones, e-mail and web addresses at the top of the
// résumé.
resume::Header resume_header(const records::HeaderRecord& header,
                             const records::HeaderExtension& extension,
                             std::string_view resume_name_line);

void write_objective(Composition& composition);
// The summary: one sentence of the person's experience in the three best
// skills (ranked; the user picks three when more compete), or in a
// targeted résumé in the targeted skills.
void write_summary(Composition& composition);
void write_education(Composition& composition);
void write_experience(Composition& composition);
void write_accomplishments(Composition& composition);
void write_publications_and_presentations(Composition& composition);
void write_civic_activities(Composition& composition);
void write_references(Composition& composition);

}  // namespace vocato::compose
