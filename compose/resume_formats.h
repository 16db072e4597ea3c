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

// One of the three résumé formats (1 Standard, 2 Accomplishments, 3 Targeted).
struct ResumeFormat {
  int number = 0;
  std::string_view title;  // resume_format_title
  std::span<const ResumeSection> sections;
  bool targeted() const { return number == 3; }
};

inline constexpr int format_count = 3;
// Format `number` (1-3).
const ResumeFormat& resume_format(int number);

}  // namespace vocato::compose
