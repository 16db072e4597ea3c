#pragma once

#include <optional>
#include <vector>

#include "common/help_text.h"
#include "common/toolkit.h"
#include "compose/resume_formats.h"

namespace vocato::compose {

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

}  // namespace vocato::compose
