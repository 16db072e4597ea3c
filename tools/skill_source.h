// Readable skill lists ("CODE NAME" per line) and the 22-byte skill records
// compiled from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/catalog_slot.h"
#include "records/skill_record.h"
#include "source_io.h"

namespace vocato::tools {

// The record layout is the one the programs read.
inline constexpr std::size_t kSkillNameLength = records::skill_name_length;
inline constexpr std::size_t kSkillRecordSize = sizeof(records::SkillRecord);
inline constexpr int kMaxSkillCode = 32767;
// Codes the person's own user catalog hands out; shipped files never use them.
inline constexpr int kUserCatalogFirstCode = records::user_skill_code(1);
inline constexpr int kUserCatalogLastCode = records::user_skill_code(records::user_catalog_size);

struct SkillEntry {
  std::int16_t code = 0;
  std::string name;
  int line = 0;  // source line, for reports
};

struct SkillSource {
  std::string file;
  std::vector<SkillEntry> skills;  // in source order; refused lines left out
  std::vector<Diagnostic> errors;

  bool ok() const { return errors.empty(); }
};

// Parses one skill list. file is only used to name the source in reports.
SkillSource parse_skill_source(std::string_view text, std::string file);

// Reads and parses a skill list; a missing file is reported as an error.
SkillSource load_skill_source(const std::filesystem::path& path);

// Codes are stored in people's history files, so each one may stand in only
// one shipped file. Reports every code found again, naming both places.
std::vector<Diagnostic> check_codes_across_files(std::span<const SkillSource> sources);

// The records in source order: code as 16-bit little-endian, then the name
// padded with spaces to 20 characters.
std::string encode_skill_records(std::span<const SkillEntry> skills);

}  // namespace vocato::tools
