#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "history/skill_tally.h"

namespace vocato::compose {

// A place of the ranking: the months it ranks by and the tally row it stands for.
struct RankedEntry {
  int total_months = 0;
  std::size_t row = 0;  // index into the tally
  int ps_code = 0;
};

// The tally's rows ranked with the best last: skills with P/S code 1 rank
// with 0 months; equal months rank by P/S code. The system's Shell sort.
std::vector<RankedEntry> rank_skills(const history::SkillTally& tally);

// How many of the best entries compete for the summary's three places: the
// top three, four when one of them is mostly a secondary skill, and every
// entry below that ties in months with a primary-dominated one above it.
int candidate_count(const std::vector<RankedEntry>& ranked);

// Puts the three chosen candidates (numbers 1..candidates, counted from the
// best) on the top three places, the most months on top.
void put_chosen_on_top(std::vector<RankedEntry>& ranked, int candidates,
                       const std::array<int, 3>& chosen);

}  // namespace vocato::compose
