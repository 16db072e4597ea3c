/*
 * Keeps the skill index, the skill table and the person's catalog open for random access, and
 * builds the searchable table from the first two. A new user skill takes a free slot number, which
 * then places it in both the catalog and the table.
 */
#include "entry/skill_files.h"

#include "records/catalog_slot.h"
#include "records/person_files.h"
#include "records/skill_files.h"

namespace vocato::entry {

namespace {

platform::RecordFile open_random(platform::Drives& drives, const std::string& name,
                                 std::size_t record_length) {
  return drives.open(name, record_length, platform::OpenMode::random);
}

}  // namespace

// table_ is built from the index and table files, so the class must declare those two members
// before it: members are initialised in the order of declaration.
SkillFiles::SkillFiles(platform::Drives& drives, char data_drive, char skill_drive,
                       std::string file_name)
    :  // SKILL.TBL is looked for on the data drive, which is the skill drive.
      skill_index_(open_random(drives, records::skill_index_file_name(data_drive),
                               records::skill_index_record_length)),
      skill_table_file_(open_random(drives, records::skill_table_file_name(skill_drive),
                                    records::skill_record_length)),
      catalog_(open_random(
          drives, records::person_file_name(data_drive, file_name, records::PersonFile::catalog),
          records::CatalogSlot::size)),
      table_(records::SkillTable::counted(skill_table_file_, skill_index_)) {}

// The catalog is read again at each call, so a slot filled since the last call counts as taken.
// Slots run from 1, the names from index 0.
std::optional<int> SkillFiles::free_user_slot() const {
  const auto names = records::read_user_catalog(catalog_);
  for (int k = 1; k <= records::user_catalog_size; ++k) {
    if (names[static_cast<std::size_t>(k - 1)] == std::string(records::skill_name_length, ' '))
      return k;
  }
  return std::nullopt;
}

void SkillFiles::add_user_skill(int k, std::string_view name) {
  records::CatalogSlot(records::user_skill_code(k), name).write_to(catalog_, k);
  table_.write_user_skill(k, name);
}

}  // namespace vocato::entry
