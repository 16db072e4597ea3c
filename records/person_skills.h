#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/record_file.h"
#include "records/catalog_slot.h"
#include "records/header_record.h"
#include "records/skill_table.h"

namespace vocato::records {

// The catalog codes a person's header names, in order, blanks left out.
std::vector<std::string> catalog_codes_of(const HeaderRecord& header);

// The skills a person's history can name: the working skill table the
// person's run would build (the base set, the person's catalogs that are on
// the skill drive, then his user catalog), built in memory so that nothing
// is written to the drive.
class PersonSkills {
 public:
  // Reads BASESET from the current drive and each catalog of `catalog_codes`
  // that `skill_drive` holds; `user_catalog` is the person's ten slot names.
  // Failures throw PlatformError.
  PersonSkills(platform::Drives& drives, char skill_drive,
               const std::vector<std::string>& catalog_codes,
               const std::array<std::string, user_catalog_size>& user_catalog);
  PersonSkills(const PersonSkills&) = delete;
  PersonSkills& operator=(const PersonSkills&) = delete;

  const SkillTable& table() const { return table_; }
  // The catalogs read, in the order given, and those the drive lacks.
  const std::vector<std::string>& catalogs() const { return catalogs_; }
  const std::vector<std::string>& missing_catalogs() const { return missing_; }

  // The record number of a skill code in the working table (TMP.SKL), 0
  // when the table does not hold it: what the résumé's tally counts by.
  long record_of_code(std::int16_t code) const { return table_.record_of_code(code); }
  // The name of record r, trimmed; "" for a record the table does not hold.
  std::string name_of_record(long r) const;
  // The name of a skill code, trimmed; nullopt for a code the table does
  // not hold (the résumé shows such a skill as invalid) and for 0.
  std::optional<std::string> name_of(std::int16_t code) const;

  // The user-catalog slot names, 20 characters each.
  std::array<std::string, user_catalog_size> user_catalog() const;
  // The first free user-catalog slot (1-10).
  std::optional<int> free_user_slot() const;
  // Puts `name` into user-catalog slot k (code 32000 + k), in memory.
  void add_user_skill(int k, const std::string& name);

 private:
  struct Loaded;
  explicit PersonSkills(Loaded&& loaded);

  platform::RecordFile table_file_;
  platform::RecordFile index_file_;
  SkillTable table_;
  std::vector<std::string> catalogs_;
  std::vector<std::string> missing_;
};

}  // namespace vocato::records
