#include "records/user_catalog_files.h"

#include <optional>

#include "platform/file_commit.h"
#include "records/skill_files.h"
#include "records/skill_table.h"

namespace vocato::records {

namespace {

char drive_of(std::string_view file) {
  return file.size() > 1 && file[1] == ':' ? file[0] : '\0';
}

// Writes slots `first` to `last` of the user catalog, names[k - 1] into
// slot k, into both files in one commit.
void commit_slots(platform::Drives& drives, std::string_view catalog_file,
                  std::string_view skill_table_file, long catalog_skills, int first, int last,
                  const UserCatalogNames& names) {
  platform::FileCommit commit(drives);
  // The skill drive is the data drive once the configuration has handed
  // over; a commit holds the files of one drive, so another drive gets its own.
  std::optional<platform::FileCommit> skill_drive_commit;
  platform::FileCommit& table_commit = drive_of(skill_table_file) == drive_of(catalog_file)
                                           ? commit
                                           : skill_drive_commit.emplace(drives);

  platform::RecordFile& catalog =
      commit.add(catalog_file, CatalogSlot::size, platform::CopyStart::old_contents);
  SkillTable table(
      table_commit.add(skill_table_file, skill_record_length, platform::CopyStart::old_contents),
      catalog_skills);
  for (int k = first; k <= last; ++k) {
    const std::string& name = names[static_cast<std::size_t>(k - 1)];
    CatalogSlot(user_skill_code(k), name).write_to(catalog, k);
    table.write_user_skill(k, name);
  }
  if (skill_drive_commit) skill_drive_commit->commit();
  commit.commit();
}

}  // namespace

void commit_user_catalog(platform::Drives& drives, std::string_view catalog_file,
                         std::string_view skill_table_file, long catalog_skills,
                         const UserCatalogNames& names) {
  commit_slots(drives, catalog_file, skill_table_file, catalog_skills, 1, user_catalog_size, names);
}

void commit_user_skill(platform::Drives& drives, std::string_view catalog_file,
                       std::string_view skill_table_file, long catalog_skills, int slot,
                       std::string_view name) {
  if (slot < 1 || slot > user_catalog_size) return;
  UserCatalogNames names;
  names[static_cast<std::size_t>(slot - 1)] = std::string(name);
  commit_slots(drives, catalog_file, skill_table_file, catalog_skills, slot, slot, names);
}

}  // namespace vocato::records
