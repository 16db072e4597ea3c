#pragma once

#include <optional>
#include <string>
#include <vector>

#include "history/skill_tally.h"

namespace vocato::compose {

// A skill the summary names, with its tally row for the marks.
struct ListedSkill {
  std::string name;
  const history::TallyRow* row = nullptr;
};

// The summary sentence: how long the person has worked (the top skill's
// months) and in which skills, with "education" or "training" and the extra
// phrases (supervision or management, awards, publications, presentations)
// the listed skills' marks call for. nullopt when no skill is listed.
std::optional<std::string> summary_sentence(int top_total_months,
                                            const std::vector<ListedSkill>& listed);

}  // namespace vocato::compose
