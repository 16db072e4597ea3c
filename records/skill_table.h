#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/record_file.h"
#include "records/keyed_lookup.h"
#include "records/skill_record.h"

namespace vocato::records {

// The working skill table as the programs read and write it: TMP.SKL holds
// the m catalog skills sorted by name in records 1..m, then the user
// catalog in records m+1..m+10 (slot k with the code 32000 + k); SKILL.TBL
// leads from every one of these codes to its record. The files stay the
// caller's: they are opened and closed by the program.
class SkillTable {
 public:
  // TMP.SKL with `catalog_skills` (m) records before its user-catalog tail,
  // and SKILL.TBL when there is one (the build writes it last).
  SkillTable(platform::RecordFile& table, long catalog_skills,
             const platform::RecordFile* index = nullptr);
  // The files as the build left them: m is counted from TMP.SKL.
  static SkillTable counted(platform::RecordFile& table, const platform::RecordFile& index);

  long catalog_skill_count() const { return catalog_skills_; }
  // m + 10: every record of the table, and every entry of the index.
  long record_count() const;
  // Record r (1..record_count()); a record past the end reads as NULs.
  SkillRecord record(long r) const;

  // The code of `name` (padded or cut to 20) among the catalog skills and,
  // unless options.skip_user_tail, the user catalog; 0 when not found. A
  // blank name matches the first free user slot: callers test for it first.
  std::int16_t find_by_name(std::string_view name, SkillSearch options = {}) const;
  // The record of `code` by SKILL.TBL, or nothing when the index does not
  // hold the code or leads outside the table (the skill is invalid).
  std::optional<SkillRecord> find_by_code(std::int16_t code) const;
  // The number of that record, 0 when the skill is invalid.
  long record_of_code(std::int16_t code) const;

  // Every name of the table, the catalog skills' and the user catalog's,
  // sorted by name as the table compares them; free slots and names of NUL
  // bytes are left out. Each name is 20 characters.
  std::vector<std::string> names_by_name() const;

  // The name of user-catalog slot k (1-10), 20 characters.
  std::string user_skill(int k) const;
  // Writes slot k's record m + k: the code 32000 + k and `name`.
  void write_user_skill(int k, std::string_view name);

 private:
  platform::RecordFile& table_;
  long catalog_skills_;
  const platform::RecordFile* index_;
};

}  // namespace vocato::records
