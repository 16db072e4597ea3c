#pragma once

#include <optional>
#include <vector>

#include "build/resume_formats.h"
#include "common/help_text.h"
#include "common/toolkit.h"

namespace vocato::build {

// The light-bar places of the composition's menus, kept while CVBUILD runs.
struct MenuPlaces {
  int format = 1;
  int order_choice = 1;
  int section_label = 1;
};

// The section screen: the sections to write, in résumé order, as section
// numbers from 1 (fewer than the format offers when the user chose fewer);
// nullopt for Quit.
std::optional<std::vector<int>> choose_sections(Toolkit& toolkit, const ResumeFormat& format,
                                                const HelpTextFile& help, MenuPlaces& places);

}  // namespace vocato::build
