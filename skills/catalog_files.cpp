#include "skills/catalog_files.h"

#include "common/open_for_reading.h"
#include "records/keyed_lookup.h"
#include "records/skill_files.h"
#include "records/skill_record.h"

namespace vocato::skills {

namespace {

char drive_letter(const std::string& drive) {
  return drive.empty() ? '\0' : drive[0];
}

}  // namespace

std::string skill_table_name(const SessionBlock& session) {
  return records::skill_table_file_name(drive_letter(session.skill_drive));
}

std::string person_file_name(const SessionBlock& session, records::PersonFile file) {
  return records::person_file_name(drive_letter(session.data_drive), session.file_name, file);
}

CatalogSkills read_catalog_skills(ProgramContext& ctx) {
  CatalogSkills skills;
  auto table = open_for_reading(ctx, skill_table_name(ctx.session), records::skill_record_length);
  if (!table) return skills;
  ctx.guard.step([&] {
    skills.names.clear();
    const long m = records::catalog_skill_count(*table);
    records::SkillRecord record;
    for (long r = 1; r <= m; ++r) {
      record.read_from(*table, r);
      skills.names.push_back(record.name());
    }
  });
  return skills;
}

UserCatalog read_user_catalog(ProgramContext& ctx) {
  UserCatalog catalog;
  catalog.fill(std::string(records::skill_name_length, ' '));
  auto file = open_for_reading(ctx, person_file_name(ctx.session, records::PersonFile::catalog),
                               records::CatalogSlot::size);
  if (!file) return catalog;
  ctx.guard.step([&] { catalog = records::read_user_catalog(*file); });
  return catalog;
}

bool is_catalog_skill(ProgramContext& ctx, long m, std::string_view name) {
  if (m <= 0) return false;
  auto table = open_for_reading(ctx, skill_table_name(ctx.session), records::skill_record_length);
  if (!table) return false;
  bool found = false;
  ctx.guard.step([&] {
    found = records::find_key(*table, m, name, records::SkillSearch{.skip_user_tail = true}) != 0;
  });
  return found;
}

}  // namespace vocato::skills
