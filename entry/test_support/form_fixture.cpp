/*
 * Writes the skill table, its index and the user catalog that form tests start from, and opens
 * them for the program under test. The table and the catalog number the user slots alike, from 1
 * to 10, so a skill added to one has its place in the other. Tests that change the files on disk
 * reopen them to see the change.
 */
#include "entry/test_support/form_fixture.h"

#include <algorithm>

#include "records/catalog_slot.h"
#include "records/skill_files.h"
#include "records/skill_record.h"

namespace vocato::entry::testing {

// The list is out of name order on purpose of use: the table writer sorts its own copy, and the
// static list keeps the returned reference valid.
const std::vector<Skill>& sample_skills() {
  static const std::vector<Skill> skills = {{1001, "PUBLIC SPEAKING"},
                                            {1002, "BUDGETING"},
                                            {1003, "TYPING"},
                                            {2101, "WELDING"},
                                            {1004, "NEGOTIATING"}};
  return skills;
}

void write_working_skill_table(platform::Drives& drives, char drive,
                               std::vector<Skill> catalog_skills,
                               const std::array<std::string, 10>& user_skills) {
  // With the sample skills this puts BUDGETING in record 1, NEGOTIATING in 2, PUBLIC SPEAKING in
  // 3, TYPING in 4 and WELDING in 5.
  std::sort(catalog_skills.begin(), catalog_skills.end(),
            [](const Skill& a, const Skill& b) { return a.second < b.second; });
  platform::RecordFile table =
      drives.open(records::skill_table_file_name(drive), records::skill_record_length,
                  platform::OpenMode::output);
  std::vector<std::pair<std::string, std::int16_t>> index;  // code text, record
  long r = 0;
  for (const auto& [code, name] : catalog_skills) {
    records::SkillRecord(code, name).write_to(table, ++r);
    index.emplace_back(records::skill_code_text(code), static_cast<std::int16_t>(r));
  }
  // All ten slots get a record even when blank, so slot k is found at the number of catalog skills
  // plus k: slot 1 is record 6 with the samples.
  for (int k = 1; k <= records::user_catalog_size; ++k) {
    const std::int16_t code = records::user_skill_code(k);
    records::SkillRecord(code, user_skills[static_cast<std::size_t>(k - 1)]).write_to(table, ++r);
    index.emplace_back(records::skill_code_text(code), static_cast<std::int16_t>(r));
  }
  // The pairs compare by code text first, so the order is that of text, not of numbers; the text
  // is turned back into a number when written.
  std::sort(index.begin(), index.end());
  platform::RecordFile tbl =
      drives.open(records::skill_index_file_name(drive), records::skill_index_record_length,
                  platform::OpenMode::output);
  long position = 0;
  for (const auto& [text, record] : index) {
    records::SkillIndexEntry(static_cast<std::int16_t>(std::stoi(text)), record)
        .write_to(tbl, ++position);
  }
}

void write_user_catalog(platform::Drives& drives, const std::string& name,
                        const std::array<std::string, 10>& user_skills) {
  platform::RecordFile catalog =
      drives.open(name, records::CatalogSlot::size, platform::OpenMode::output);
  for (int k = 1; k <= records::user_catalog_size; ++k) {
    const std::string& skill = user_skills[static_cast<std::size_t>(k - 1)];
    // A free slot is written as a default slot, without the code a named skill would carry.
    const records::CatalogSlot slot =
        skill.empty() ? records::CatalogSlot()
                      : records::CatalogSlot(records::user_skill_code(k), skill);
    slot.write_to(catalog, k);
  }
}

records::FieldList field_list(const std::vector<records::FieldDescriptor>& fields) {
  std::string joined;
  for (const records::FieldDescriptor& field : fields) joined += field.text();
  return records::FieldList(joined);
}

// The files must be on disk before reopen_skills, which opens them and reads the table.
FormFixture::FormFixture() {
  program.session.data_drive = "A";
  program.session.skill_drive = "A";
  program.session.file_name = "LEE";
  program.session.person_name = "Ann Lee";
  write_working_skill_table(*program.machine.drives, 'A', sample_skills());
  write_user_catalog(*program.machine.drives, "A:LEE.CAT");
  reopen_skills();
}

void FormFixture::reopen_skills() {
  // The old files are closed first; assigning alone would open the new ones while the old were
  // still open.
  skills.reset();
  skills = std::make_unique<history::SkillFiles>(*program.machine.drives, 'A', 'A', "LEE");
}

FormKeys FormFixture::form_keys() {
  // Both callbacks hold this fixture, so the keys must not outlive it. The names are fetched when
  // asked for, so they follow a reopen.
  return FormKeys{program.ctx.toolkit, program.keys, [this] { ++help_shown; },
                  [this] { return skills->table().names_by_name(); }};
}

}  // namespace vocato::entry::testing
