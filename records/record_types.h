#pragma once

#include <cstdint>
#include <optional>

namespace vocato::records {

// The record_type values the programs give fixed meaning to; which section
// writes which type otherwise comes from the form definition.
namespace record_type {
inline constexpr std::uint8_t demographics = 10;  // the header's own key only
inline constexpr std::uint8_t present_position = 20;
inline constexpr std::uint8_t concurrent_position = 30;  // summarised in the duration table
inline constexpr std::uint8_t past_position = 40;
inline constexpr std::uint8_t additional_position = 45;  // in the additional-position table
inline constexpr std::uint8_t part_one_unsorted = 50;    // part 1 always has sort value 0
inline constexpr std::uint8_t ranked_skill = 51;         // own sort-value rule
inline constexpr std::uint8_t creation_ordered = 90;     // ordered by creation
inline constexpr std::uint8_t deleted = 99;              // record and index slot free for reuse
}  // namespace record_type

// Where a skill-bearing record type keeps its skill code and which bit of the
// header's usage mask it owns.
struct SkillUse {
  int code_position = 0;  // 1-based record position of the 16-bit skill code
  std::uint8_t usage_bit = 0;
};

// The skill use of types 51, 52, 54, 56, 70, 72 and 74; nullopt for others.
constexpr std::optional<SkillUse> skill_use_of(std::uint8_t type) {
  switch (type) {
    case 51:
      return SkillUse{96, 1};
    case 52:
      return SkillUse{57, 2};
    case 54:
      return SkillUse{57, 4};
    case 56:
      return SkillUse{57, 8};
    case 70:
      return SkillUse{17, 16};
    case 72:
      return SkillUse{17, 32};
    case 74:
      return SkillUse{17, 64};
    default:
      return std::nullopt;
  }
}

// Types 51-59 and 70-79: journalling one of them makes the save recompute the
// skill summary.
constexpr bool affects_skill_summary(std::uint8_t type) {
  return (type >= 51 && type <= 59) || (type >= 70 && type <= 79);
}

}  // namespace vocato::records
