#pragma once

#include <string>

#include "common/resume_document.h"

namespace vocato::output {

// The résumé in CommonMark: the name as the "#" heading, the contact
// details under it, each section a "##" heading, sub-headings "###", and
// its entries and accomplishments as list items. Every character that could
// start markup is escaped, so the text reads back exactly as it was.
std::string markdown_resume(const resume::Document& document);

// `text` with every character that CommonMark could read as markup
// backslash-escaped.
std::string markdown_escaped(std::string_view text);

}  // namespace vocato::output
