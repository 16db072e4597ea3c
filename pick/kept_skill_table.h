#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/drives.h"

namespace vocato::pick {

// The working skill table as a build leaves it: the bytes of TMP.SKL and
// of SKILL.TBL.
struct BuiltSkillTable {
  std::vector<std::uint8_t> table;
  std::vector<std::uint8_t> index;
  friend bool operator==(const BuiltSkillTable&, const BuiltSkillTable&) = default;
};

// The fingerprint of a build's sources, named in the order the build reads
// them: a 64-bit hash of each one's name, length and bytes. nullopt when one
// is missing, cannot be read or is larger than any source a build reads.
std::optional<std::uint64_t> fingerprint_sources(platform::Drives& drives,
                                                 const std::vector<std::string>& names);

// The table that the skill drive keeps from the last build (kept_skill_table_name),
// when that build's sources had `fingerprint` and the kept bytes are whole;
// nullopt otherwise, and the caller builds.
std::optional<BuiltSkillTable> kept_skill_table(platform::Drives& drives, char skill_drive,
                                                std::uint64_t fingerprint);

// Keeps `built` with the fingerprint of its sources on the skill drive for
// the next build. A failure only costs the next run a build: it is not
// reported.
void keep_skill_table(platform::Drives& drives, char skill_drive, std::uint64_t fingerprint,
                      const BuiltSkillTable& built);

}  // namespace vocato::pick
