/*
 * Keeps a person's user catalog and the shared skill table open by record, and adds user skills to
 * both. The constructor opens the files and builds the table over them; a caller then looks for a
 * free slot and passes its number to the add, which closes the two changing files, commits and
 * reopens them. The skill index stays open throughout.
 */
#include "history/skill_files.h"

#include "records/catalog_slot.h"
#include "records/person_files.h"
#include "records/skill_files.h"
#include "records/user_catalog_files.h"

namespace vocato::history {

namespace {

platform::RecordFile open_random(platform::Drives& drives, const std::string& name,
                                 std::size_t record_length) {
  return drives.open(name, record_length, platform::OpenMode::random);
}

}  // namespace

// The members initialise in their declared order, which matters here: both names must exist before
// the opens that use them, and all files before the table is counted.
SkillFiles::SkillFiles(platform::Drives& drives, char data_drive, char skill_drive,
                       const std::string& file_name)
    : drives_(drives),
      catalog_name_(records::person_file_name(data_drive, file_name, records::PersonFile::catalog)),
      table_name_(records::skill_table_file_name(skill_drive)),
      // SKILL.TBL is looked for on the data drive, which is the skill drive.
      skill_index_(open_random(drives, records::skill_index_file_name(data_drive),
                               records::skill_index_record_length)),
      skill_table_file_(open_random(drives, table_name_, records::skill_record_length)),
      catalog_(open_random(drives, catalog_name_, records::CatalogSlot::size)),
      table_(records::SkillTable::counted(skill_table_file_, skill_index_)) {}

void SkillFiles::open_changing_files() {
  skill_table_file_ = open_random(drives_, table_name_, records::skill_record_length);
  catalog_ = open_random(drives_, catalog_name_, records::CatalogSlot::size);
}

// Reads the catalog afresh on each call, so a slot filled by add_user_skill() is no longer
// offered.
std::optional<int> SkillFiles::free_user_slot() const {
  const auto names = records::read_user_catalog(catalog_);
  for (int k = 1; k <= records::user_catalog_size; ++k) {
    // Slots count from 1 but the names from 0, so slot 1 is names[0]. Only a full-width blank name
    // matches.
    if (names[static_cast<std::size_t>(k - 1)] == std::string(records::skill_name_length, ' '))
      return k;
  }
  return std::nullopt;
}

void SkillFiles::add_user_skill(int k, std::string_view name) {
  // The commit puts new copies in place of both files, so they are closed
  // first and opened again afterwards, whatever became of the commit.
  skill_table_file_ = platform::RecordFile();
  catalog_ = platform::RecordFile();
  try {
    records::commit_user_skill(drives_, catalog_name_, table_name_, table_.catalog_skill_count(), k,
                               records::padded_skill_name(name));
  } catch (...) {
    // Reopening before the rethrow leaves the object usable for a caller that handles the failure.
    open_changing_files();
    throw;
  }
  open_changing_files();
}

}  // namespace vocato::history
