/*
 * Looks up skills by code or name to get a record number, and by record number to get a name or
 * code. The table is either counted from two files or taken from a person held in memory, and the
 * lookups work the same on both.
 */
#include "compose/resume_skills.h"

#include <utility>

#include "compose/resume_texts.h"

namespace vocato::compose {

ResumeSkills::ResumeSkills(ErrorGuard& guard, platform::RecordFile index,
                           platform::RecordFile table)
    : guard_(guard), index_(std::move(index)), table_(std::move(table)) {
  if (!index_.is_open() || !table_.is_open()) return;
  guard_.step([&] { skills_.emplace(records::SkillTable::counted(table_, index_)); });
}

ResumeSkills::ResumeSkills(ErrorGuard& guard, const records::PersonSkills& person)
    : guard_(guard), skills_(person.table()) {}

long ResumeSkills::record_of_code(std::int16_t code) const {
  long record = 0;
  if (skills_) guard_.step([&] { record = skills_->record_of_code(code); });
  return record;
}

long ResumeSkills::record_of_name(std::string_view name) const {
  std::int16_t code = 0;
  if (skills_) guard_.step([&] { code = skills_->find_by_name(name); });
  // Code 0 stands for "not found", so the index is not searched for it.
  return code == 0 ? 0 : record_of_code(code);
}

std::string ResumeSkills::name_at(long record) const {
  std::string name;
  // Records count from 1, so the 0 of a failed lookup can be passed in and gives an empty name.
  if (skills_ && record >= 1) guard_.step([&] { name = trimmed(skills_->record(record).name()); });
  return name;
}

std::int16_t ResumeSkills::code_at(long record) const {
  std::int16_t code = 0;
  if (skills_ && record >= 1) guard_.step([&] { code = skills_->record(record).code(); });
  return code;
}

}  // namespace vocato::compose
