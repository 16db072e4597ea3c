/*
 * Reads and writes the working skill table by record number, name and code. The number m of
 * catalog skills is fixed at construction and places everything else, user slot k being record m +
 * k. The object refers to files it does not own, so both must outlive it.
 */
#include "records/skill_table.h"

#include <algorithm>

#include "records/catalog_slot.h"
#include "records/skill_files.h"

namespace vocato::records {

SkillTable::SkillTable(platform::RecordFile& table, long catalog_skills,
                       const platform::RecordFile* index)
    : table_(table), catalog_skills_(catalog_skills), index_(index) {}

SkillTable SkillTable::counted(platform::RecordFile& table, const platform::RecordFile& index) {
  // `records::` is needed because the plain name would find the member function, which takes no
  // argument.
  return SkillTable(table, records::catalog_skill_count(table), &index);
}

long SkillTable::record_count() const {
  return catalog_skills_ + user_catalog_size;
}

SkillRecord SkillTable::record(long r) const {
  SkillRecord record;
  record.read_from(table_, r);
  return record;
}

std::int16_t SkillTable::find_by_name(std::string_view name, SkillSearch options) const {
  return find_key(table_, catalog_skills_, name, options);
}

std::optional<SkillRecord> SkillTable::find_by_code(std::int16_t code) const {
  const long r = record_of_code(code);
  if (r == 0) return std::nullopt;
  return record(r);
}

long SkillTable::record_of_code(std::int16_t code) const {
  if (index_ == nullptr) return 0;
  const long r = find_key(*index_, record_count(), code);
  // With m = 3 an index entry leading to 14 gives 0, as the table ends at 13; the file's own count
  // catches a table cut short.
  return r >= 1 && r <= record_count() && r <= table_.record_count() ? r : 0;
}

std::vector<std::string> SkillTable::names_by_name() const {
  std::vector<std::string> names;
  for (long r = 1; r <= record_count(); ++r) {
    std::string name = record(r).name();
    // The length 2 keeps the NUL in the set; a view made from the literal alone would end before
    // it.
    const bool unused = name.find_first_not_of(std::string_view(" \0", 2)) == std::string::npos;
    if (!unused) names.push_back(std::move(name));
  }
  std::stable_sort(names.begin(), names.end());
  return names;
}

std::string SkillTable::user_skill(int k) const {
  if (k < 1 || k > user_catalog_size) return std::string(skill_name_length, ' ');
  return record(catalog_skills_ + k).name();
}

void SkillTable::write_user_skill(int k, std::string_view name) {
  if (k < 1 || k > user_catalog_size) return;
  // The index needs no change, because the slot keeps its code and record number whatever the
  // name.
  SkillRecord(user_skill_code(k), name).write_to(table_, catalog_skills_ + k);
}

}  // namespace vocato::records
