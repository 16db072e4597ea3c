#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "history/skill_tally.h"

namespace vocato::compose {

// The reference of a targeted-skill field left empty.
inline constexpr long no_targeted_skill = 999;
using TargetedReferences = std::array<long, 3>;

// Cuts the tally down to the targeted skills (TMP.SKL record numbers, or
// no_targeted_skill): their rows first, in field order, then sorted by
// months ascending. An education mark of any dropped row moves to row 1,
// so the education section still speaks of the person's schooling.
void targeted_reorder(history::SkillTally& tally, const TargetedReferences& references);

// What a targeted résumé lets through: off, every skill; on, only the
// skills of the tally's rows, given as TMP.SKL records and as skill codes.
class TargetedFilter {
 public:
  TargetedFilter() = default;  // off
  TargetedFilter(std::vector<long> references, std::vector<std::int16_t> codes);

  bool on() const { return on_; }
  // Whether an entry carrying the skill of TMP.SKL record `reference` is written.
  bool passes(long reference) const;
  // The targeted skill codes, for the byte match of the accomplishments.
  const std::vector<std::int16_t>& codes() const { return codes_; }

 private:
  bool on_ = false;
  std::vector<long> references_;
  std::vector<std::int16_t> codes_;
};

}  // namespace vocato::compose
