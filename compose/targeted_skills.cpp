/*
 * Narrows a tally to the targeted skills and answers whether a given skill belongs to them. The
 * reorder swaps matches to the front, cuts off the rest and sorts what remains; the filter just
 * keeps the lists it is given.
 */
#include "compose/targeted_skills.h"

#include <algorithm>
#include <utility>

namespace vocato::compose {

void targeted_reorder(history::SkillTally& tally, const TargetedReferences& references) {
  // Rows before this index are settled. Searching from here on means a repeated reference finds
  // nothing and is skipped.
  std::size_t placed = 0;
  for (const long reference : references) {
    if (reference == no_targeted_skill) continue;
    const auto found =
        std::find_if(tally.begin() + static_cast<std::ptrdiff_t>(placed), tally.end(),
                     [&](const history::TallyRow& row) { return row.skill_ref == reference; });
    if (found == tally.end()) continue;
    std::swap(tally[placed], *found);
    ++placed;
  }
  // Must be read before the resize discards these rows.
  const bool dropped_education =
      std::any_of(tally.begin() + static_cast<std::ptrdiff_t>(placed), tally.end(),
                  [](const history::TallyRow& row) { return row.education_mark == 'Y'; });
  tally.resize(placed);
  // Set before sorting, so the mark travels with the first targeted row.
  if (dropped_education && !tally.empty()) tally.front().education_mark = 'Y';
  const auto sort_pair = [&](std::size_t a, std::size_t b) {
    if (tally[a].total_months > tally[b].total_months) std::swap(tally[a], tally[b]);
  };
  if (tally.size() == 2) sort_pair(0, 1);
  if (tally.size() == 3) {
    sort_pair(0, 1);
    sort_pair(0, 2);
    sort_pair(1, 2);
  }
}

TargetedFilter::TargetedFilter(std::vector<long> references, std::vector<std::int16_t> codes)
    : on_(true), references_(std::move(references)), codes_(std::move(codes)) {}

bool TargetedFilter::passes(long reference) const {
  if (!on_) return true;
  // Zero is refused even if the list holds it.
  return reference != 0 &&
         std::find(references_.begin(), references_.end(), reference) != references_.end();
}

}  // namespace vocato::compose
