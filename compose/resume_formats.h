#pragma once

#include <span>
#include <string_view>

#include "compose/composition.h"

namespace vocato::compose {

using SectionWriter = void (*)(Composition&);

// A section a format offers: its label on the section screen and its writer.
struct ResumeSection {
  std::string_view label;
  SectionWriter writer;
};

// A résumé format: all the program knows of it. The format screen offers
// the formats in table order; a new format is a row of the table and a page
// of the résumé help file.
struct ResumeFormat {
  std::string_view menu_label;  // its item on the format screen
  char hot_letter = 0;          // the letter that chooses the item at once
  std::string_view title;       // resume_format_title, shown above the résumé
  std::span<const ResumeSection> sections;
  // Asks for up to three targeted skills, which every writer then keeps to.
  bool targeted = false;
  int help_page = 0;  // its page of the résumé help file
};

// The formats, in the order of the format screen.
std::span<const ResumeFormat> resume_formats();

}  // namespace vocato::compose
