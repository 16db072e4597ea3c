/*
 * Turns the skills of several source files into one sorted list without repeated names, and a
 * finished table into its index by code. Entries are strings with the sort key in front and a
 * 2-byte number at the end, so one plain sort orders them and the number is then cut off again.
 */
#include "records/working_skill_table.h"

#include <cstdlib>
#include <string_view>

#include "records/byte_field.h"
#include "records/skill_files.h"

namespace vocato::records {

std::string name_pass_entry(const SkillRecord& record) {
  return record.name() + int16_text(record.code());
}

void append_source_skills(const platform::RecordFile& source, std::vector<std::string>& entries,
                          std::size_t capacity) {
  const long record_total = source.record_count();
  SkillRecord record;
  // `capacity` limits the whole of `entries`, including what earlier sources added; once it is
  // full, further sources add nothing.
  for (long r = 1; r <= record_total && entries.size() < capacity; ++r) {
    record.read_from(source, r);
    if (record.ends_file()) break;
    entries.push_back(name_pass_entry(record));
  }
}

std::vector<SkillRecord> distinct_skills(std::vector<std::string> entries) {
  constexpr auto name_length = static_cast<std::size_t>(skill_name_length);
  sort_table(entries);
  std::vector<SkillRecord> skills;
  skills.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view name = std::string_view(entries[i]).substr(0, name_length);
    // An entry is dropped when the next one has the same name, so the last of a run stays: of A,
    // A, B the second A and B are kept.
    if (i + 1 < entries.size() && name == std::string_view(entries[i + 1]).substr(0, name_length))
      continue;
    skills.emplace_back(int16_of_text(std::string_view(entries[i]).substr(name_length, 2)), name);
  }
  return skills;
}

std::vector<SkillIndexEntry> skill_index_entries(const SkillTable& table) {
  std::vector<std::string> entries;
  entries.reserve(static_cast<std::size_t>(table.record_count()));
  for (long r = 1; r <= table.record_count(); ++r) {
    entries.push_back(skill_code_text(table.record(r).code()) +
                      int16_text(static_cast<std::int16_t>(r)));
  }
  sort_table(entries);
  std::vector<SkillIndexEntry> index;
  index.reserve(entries.size());
  for (const std::string& entry : entries) {
    // Cutting from the end works for a code text of any length.
    const std::string text = entry.substr(0, entry.size() - 2);
    const auto code = static_cast<std::int16_t>(std::strtol(text.c_str(), nullptr, 10));
    index.emplace_back(code, int16_of_text(std::string_view(entry).substr(entry.size() - 2)));
  }
  return index;
}

}  // namespace vocato::records
