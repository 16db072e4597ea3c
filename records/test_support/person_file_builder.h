#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/header_extension.h"
#include "records/header_record.h"
#include "records/history_record.h"
#include "records/record_key.h"

namespace vocato::records::test {

// A person's file set made record by record, as a test fixture: the header
// with whatever summaries the test sets, its extension, and the history
// records with their keys and field bytes. write() files them as the save
// would leave them.
class PersonFileBuilder {
 public:
  explicit PersonFileBuilder(std::string_view name,
                             const PersonCode& code = person_code_from("TEST\xF5PERSN"));

  HeaderRecord& header() { return header_; }
  const HeaderRecord& header() const { return header_; }
  HeaderExtension& header_extension() { return header_extension_; }
  const HeaderExtension& header_extension() const { return header_extension_; }
  const PersonCode& code() const { return code_; }

  // A new record of `type` with the given key sort value and part; the test
  // sets its fields on the returned record (references stay valid).
  HistoryRecord& add(std::uint8_t type, std::uint16_t sort_value, std::uint8_t part);

  // Writes FILE.DMO (the header and its extension), FILE.OMN (records in the order added), FILE.OKY
  // (one entry per record, sorted by key) and a blank FILE.CAT into `directory`.
  void write(const std::filesystem::path& directory, std::string_view file_name) const;

 private:
  PersonCode code_;
  HeaderRecord header_;
  HeaderExtension header_extension_;
  std::deque<HistoryRecord> records_;
};

using NamedSkill = std::pair<std::int16_t, std::string>;

// The working skill table of `skills` in `directory`: TMP.SKL sorted by
// name, then the ten user-catalog records (codes 32001-32010, the names
// given or blanks), and SKILL.TBL ordered by the decimal text of the codes.
void write_working_skill_table(const std::filesystem::path& directory,
                               std::vector<NamedSkill> skills,
                               const std::vector<std::string>& user_catalog = {});

}  // namespace vocato::records::test
