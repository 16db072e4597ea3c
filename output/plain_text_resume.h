#pragma once

#include <string>

#include "common/resume_document.h"

namespace vocato::output {

// The résumé as plain text for web forms and applicant-tracking systems:
// UTF-8, left-aligned, one line per paragraph, the contact details on one
// line under the name, headings in capitals, items as "- ", and the skills
// of the tally at the end, the most months first. Lines end in LF.
std::string plain_text_resume(const resume::Document& document);

}  // namespace vocato::output
