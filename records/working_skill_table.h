#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/record_file.h"
#include "records/skill_record.h"
#include "records/skill_table.h"

namespace vocato::records {

// The working table holds at most this many entries: the skills read from
// the sources (the first 600 are kept) and the ten user-catalog skills.
inline constexpr std::size_t skill_table_capacity = 610;
inline constexpr std::size_t source_skill_capacity = 600;

// The build of TMP.SKL and SKILL.TBL reads the base set and the chosen
// catalogs as name-pass entries: the 20-character name, then the 2 bytes
// of the code, so that sorting the entries sorts by name.
std::string name_pass_entry(const SkillRecord& record);
// Appends the name-pass entries of a source file's skills, read up to the
// end rule of skill files or until `entries` holds `capacity`.
void append_source_skills(const platform::RecordFile& source, std::vector<std::string>& entries,
                          std::size_t capacity);
// The sorted part of TMP.SKL from the name-pass entries of every source,
// sorted here: one record per name, of a run of equal names the last one
// after sorting, with its code.
std::vector<SkillRecord> distinct_skills(std::vector<std::string> entries);
// SKILL.TBL for a whole table: one entry per record of the table, ordered
// by the decimal text of the skill code.
std::vector<SkillIndexEntry> skill_index_entries(const SkillTable& table);

}  // namespace vocato::records
