#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/drives.h"
#include "platform/record_file.h"
#include "records/skill_table.h"

namespace vocato::history {

// The skill files data entry works with: the working skill table (TMP.SKL
// and SKILL.TBL on the skill drive) and the person's user catalog (.CAT on
// the data drive). Opened for reading and writing by record, so a missing
// file is an empty one. Failures throw PlatformError.
class SkillFiles {
 public:
  SkillFiles(platform::Drives& drives, char data_drive, char skill_drive,
             const std::string& file_name);
  SkillFiles(const SkillFiles&) = delete;
  SkillFiles& operator=(const SkillFiles&) = delete;

  const records::SkillTable& table() const { return table_; }

  // The first free slot (a name of 20 blanks) of the user catalog, 1-10.
  std::optional<int> free_user_slot() const;
  // Puts `name` into user-catalog slot k with the code 32000 + k, in the
  // .CAT and in the working table's user tail at once, so that it can be
  // used right away: both files are replaced together or neither is. An
  // Abort does not take it back.
  void add_user_skill(int k, std::string_view name);

 private:
  void open_changing_files();

  platform::Drives& drives_;
  std::string catalog_name_;
  std::string table_name_;
  platform::RecordFile skill_index_;
  platform::RecordFile skill_table_file_;
  platform::RecordFile catalog_;
  records::SkillTable table_;
};

}  // namespace vocato::history
