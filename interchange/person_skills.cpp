/*
 * Builds one list of skill records from the base set, the chosen catalogs and the person's own
 * catalog, then answers lookups by code or by record number. Record numbers start at 1, and 0
 * means no record.
 */
#include "interchange/person_skills.h"

#include <algorithm>

#include "common/text.h"
#include "records/skill_files.h"
#include "records/working_skill_table.h"

namespace vocato::interchange {

PersonSkills::PersonSkills(
    platform::Drives& drives, char skill_drive, const std::vector<std::string>& catalog_codes,
    const std::array<std::string, records::user_catalog_size>& user_catalog) {
  std::vector<std::string> sources{std::string(records::base_set_file_name)};
  for (const std::string& code : catalog_codes) {
    const std::string file = records::catalog_file_name(skill_drive, code);
    // An absent catalog is noted in missing_ and never opened; the base set has no such check.
    const bool on_drive = drives.exists(file);
    (on_drive ? catalogs_ : missing_).push_back(code);
    if (on_drive) sources.push_back(file);
  }
  std::vector<std::string> entries;
  for (const std::string& source : sources) {
    const platform::RecordFile file =
        drives.open(source, records::skill_record_length, platform::OpenMode::input);
    records::append_source_skills(file, entries, records::source_skill_capacity);
  }
  records_ = records::distinct_skills(std::move(entries));
  // Appended after distinct_skills has run, so all user slots keep their place at the end, even
  // blank ones.
  for (int k = 1; k <= records::user_catalog_size; ++k) {
    records_.emplace_back(records::user_skill_code(k),
                          user_catalog[static_cast<std::size_t>(k - 1)]);
  }
}

long PersonSkills::record_of_code(std::int16_t code) const {
  if (code == 0) return 0;
  const auto found =
      std::find_if(records_.begin(), records_.end(),
                   [code](const records::SkillRecord& r) { return r.code() == code; });
  // Turns the index into a record number: a match at index 4 gives 5.
  return found == records_.end() ? 0 : static_cast<long>(found - records_.begin()) + 1;
}

// Gives "" both for a number outside the list and for a blank slot, which name_of turns into
// nullopt.
std::string PersonSkills::name_of_record(long r) const {
  if (r < 1 || r > static_cast<long>(records_.size())) return "";
  return trimmed_right(records_[static_cast<std::size_t>(r - 1)].name());
}

std::optional<std::string> PersonSkills::name_of(std::int16_t code) const {
  std::string name = name_of_record(record_of_code(code));
  if (name.empty()) return std::nullopt;  // unknown, or a free user-catalog slot
  return name;
}

}  // namespace vocato::interchange
