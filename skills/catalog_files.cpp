/*
 * Reads the skill catalogue and a person's own catalogue from disk. The session block supplies the
 * drives and the person's file name. Each reader opens its file first and returns an empty, blank
 * or false result if that fails; the reading then runs as a guarded step, so disk errors go
 * through the program's handler.
 */
#include "skills/catalog_files.h"

#include "common/open_for_reading.h"
#include "records/skill_files.h"
#include "records/skill_table.h"

namespace vocato::skills {

std::string skill_table_name(const SessionBlock& session) {
  return records::skill_table_file_name(skill_drive_letter(session));
}

std::string person_file_name(const SessionBlock& session, records::PersonFile file) {
  return records::person_file_name(data_drive_letter(session), session.file_name, file);
}

CatalogSkills read_catalog_skills(ProgramContext& ctx) {
  CatalogSkills skills;
  auto table = open_for_reading(ctx, skill_table_name(ctx.session), records::skill_record_length);
  if (!table) return skills;
  ctx.guard.step([&] {
    // A guarded step can be repeated after a disk error; without this, names already read would
    // appear twice.
    skills.names.clear();
    const records::SkillTable skill_table(*table, records::catalog_skill_count(*table));
    // Records count from 1, so skill 1 lands at names[0].
    for (long r = 1; r <= skill_table.catalog_skill_count(); ++r) {
      skills.names.push_back(skill_table.record(r).name());
    }
  });
  return skills;
}

UserCatalog read_user_catalog(ProgramContext& ctx) {
  UserCatalog catalog;
  // Without a file each slot holds a full-length blank name.
  catalog.fill(std::string(records::skill_name_length, ' '));
  auto file = open_for_reading(ctx, person_file_name(ctx.session, records::PersonFile::catalog),
                               records::CatalogSlot::size);
  if (!file) return catalog;
  ctx.guard.step([&] { catalog = records::read_user_catalog(*file); });
  return catalog;
}

bool is_catalog_skill(ProgramContext& ctx, long m, std::string_view name) {
  // No catalogue skills means no match, so the disk is left alone.
  if (m <= 0) return false;
  auto table = open_for_reading(ctx, skill_table_name(ctx.session), records::skill_record_length);
  if (!table) return false;
  bool found = false;
  ctx.guard.step([&] {
    found = records::SkillTable(*table, m).find_by_name(
                name, records::SkillSearch{.skip_user_tail = true}) != 0;
  });
  return found;
}

}  // namespace vocato::skills
