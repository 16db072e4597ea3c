#pragma once

#include <string>

#include "common/resume_document.h"
#include "compose/resume_writer.h"

namespace vocato::compose {

// Writes the document as the résumé text file's lines, laid out as the
// résumé has always been: the header centred, then each section with its
// heading and the columns and indents of its kind of entries.
void render_resume_text(const resume::Document& document, ResumeWriter& writer);
// Its two parts: the centred header lines, and one section.
void render_resume_header(const resume::Header& header, ResumeWriter& writer);
void render_resume_section(const resume::Section& section, ResumeWriter& writer);

// The last line `section` gives in the résumé text file, its indent
// included and its margin left out: what a question shows of the entries.
std::string last_resume_text_line(const resume::Section& section);

}  // namespace vocato::compose
