#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/test_support/program_fixture.h"
#include "entry/form_field_editor.h"
#include "history/page_state.h"
#include "history/skill_files.h"
#include "history/test_support/history_fixture.h"
#include "platform/drives.h"
#include "records/field_descriptor.h"
#include "records/screen_definitions.h"

namespace vocato::entry::testing {

using Skill = std::pair<std::int16_t, std::string>;

// The skills the fixtures' working table holds.
const std::vector<Skill>& sample_skills();

// TMP.SKL and SKILL.TBL on `drive` as the skill build leaves them: the
// catalog skills sorted by name, then the ten user-catalog records, and the
// index of every code sorted by its decimal text.
void write_working_skill_table(platform::Drives& drives, char drive,
                               std::vector<Skill> catalog_skills,
                               const std::array<std::string, 10>& user_skills = {});
// The person's .CAT with these ten slot names (blank: free).
void write_user_catalog(platform::Drives& drives, const std::string& name,
                        const std::array<std::string, 10>& user_skills = {});

// A field list of the descriptors given, in order.
records::FieldList field_list(const std::vector<records::FieldDescriptor>& fields);

// A program on a test machine with the person LEE on drive A: the working
// skill table of sample_skills() and an empty user catalog, opened as data
// entry opens them.
struct FormFixture {
  FormFixture();

  // The form's keys with an F1 help that only counts how often it ran, and
  // F2 listing the names of the skill files.
  FormKeys form_keys();
  // Reopens the skill files (after a test changed them on disk).
  void reopen_skills();

  vocato::testing::ProgramFixture program;
  std::unique_ptr<history::SkillFiles> skills;
  int help_shown = 0;
};

}  // namespace vocato::entry::testing
