#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/error_guard.h"
#include "platform/record_file.h"
#include "records/person_skills.h"
#include "records/skill_table.h"

namespace vocato::compose {

// The lookups the composition makes in the working skill table, each under
// the error handler: a skill's TMP.SKL record (its reference in the tally)
// by code or by name, and a record's name and code.
class ResumeSkills {
 public:
  // Either file may be closed (its open was skipped): then no skill is found.
  ResumeSkills(ErrorGuard& guard, platform::RecordFile index, platform::RecordFile table);
  // The table a person's run would build, held in memory by `person`,
  // which must outlive this object.
  ResumeSkills(ErrorGuard& guard, const records::PersonSkills& person);
  ResumeSkills(const ResumeSkills&) = delete;
  ResumeSkills& operator=(const ResumeSkills&) = delete;

  // The record of a skill code, 0 for a code the index does not hold.
  long record_of_code(std::int16_t code) const;
  // The record of a skill name (upper case, as stored), searched among the
  // catalog skills and then the user catalog; 0 when unknown.
  long record_of_name(std::string_view name) const;
  // A record's skill name without its trailing blanks; empty for record 0.
  std::string name_at(long record) const;
  std::int16_t code_at(long record) const;

 private:
  ErrorGuard& guard_;
  platform::RecordFile index_;
  platform::RecordFile table_;
  std::optional<records::SkillTable> skills_;  // over the two files above
};

}  // namespace vocato::compose
