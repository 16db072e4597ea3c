#pragma once

#include <string>

#include "common/resume_document.h"
#include "output/paper_size.h"

namespace vocato::output {

struct PdfOptions {
  PaperSize paper = PaperSize::letter;
  // The font family to set the résumé in (vocato.conf's `pdf.font`); empty
  // for the default. A family fontconfig does not know is replaced by the
  // default one.
  std::string font_family;
};

// The résumé as a PDF file's bytes, typeset with Pango and Cairo in one
// column: the name large, the contact details under it, headings set apart,
// dates in a hanging column, accomplishments as bullets, "Page N of M" at
// the foot of each page, an entry that fits on a page never split across
// two, the fonts embedded as subsets, the name as Title and Author. Its
// text, extracted, gives every word in reading order. The same document and
// options give the same bytes. Throws std::runtime_error when no font can be
// found.
std::string pdf_resume(const resume::Document& document, const PdfOptions& options);

}  // namespace vocato::output
