/*
 * Builds the names of the skill files and the text forms by which skills are compared, and counts
 * and sorts skill entries. Counting reads records one by one from number 1, and the number of
 * catalog skills is derived from that count by taking off the user catalog at the end.
 */
#include "records/skill_files.h"

#include <algorithm>

#include "records/catalog_slot.h"
#include "records/decimal_text.h"
#include "records/shell_sort.h"
#include "records/skill_record.h"

namespace vocato::records {

namespace {

std::string on_drive(char drive, std::string_view name) {
  return std::string(1, drive) + ":" + std::string(name);
}

// The result points into `entry` and must not outlive it; an entry shorter than two bytes has an
// empty key.
std::string_view table_key(const std::string& entry) {
  const std::string_view text(entry);
  return text.substr(0, text.size() >= 2 ? text.size() - 2 : 0);
}

}  // namespace

std::string skill_table_file_name(char skill_drive) {
  return on_drive(skill_drive, "TMP.SKL");
}

std::string skill_index_file_name(char skill_drive) {
  return on_drive(skill_drive, "SKILL.TBL");
}

std::string catalog_file_name(char skill_drive, std::string_view catalog_code) {
  return on_drive(skill_drive, catalog_base_name(catalog_code));
}

std::string catalog_base_name(std::string_view catalog_code) {
  return std::string(catalog_code) + "." + std::string(catalog_extension);
}

std::string padded_skill_name(std::string_view name) {
  std::string padded(name.substr(0, skill_name_length));
  padded.resize(skill_name_length, ' ');
  return padded;
}

std::string skill_code_text(std::int16_t code) {
  return signed_decimal_text(code);
}

long skill_record_count(const platform::RecordFile& skills) {
  const long records = skills.record_count();
  SkillRecord record;
  long count = 0;
  while (count < records) {
    record.read_from(skills, count + 1);
    // A free user slot holds a name of blanks, not of NUL bytes, so it is counted and does not end
    // the file.
    if (record.ends_file()) break;
    ++count;
  }
  return count;
}

long catalog_skill_count(const platform::RecordFile& skill_table) {
  // 13 records give 3 catalog skills; 7 would give -3 and are held at 0.
  return std::max(0L, skill_record_count(skill_table) - user_catalog_size);
}

void sort_table(std::span<std::string> entries) {
  shell_sort(entries, [](const std::string& a, const std::string& b) {
    return compare_bytes(table_key(a), table_key(b)) < 0;
  });
}

}  // namespace vocato::records
