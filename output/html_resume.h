#pragma once

#include <string>

#include "common/resume_document.h"
#include "output/paper_size.h"

namespace vocato::output {

// The résumé as one self-contained HTML5 file in UTF-8: the name as h1, each
// section an h2, sub-headings h3, entries and accomplishments as lists; its
// style inline, with a print style for the paper; no script and nothing
// fetched from elsewhere.
std::string html_resume(const resume::Document& document, PaperSize paper);

// `text` with & < > " ' as character references.
std::string html_escaped(std::string_view text);

}  // namespace vocato::output
