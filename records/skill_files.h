#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/record_file.h"

namespace vocato::records {

inline constexpr std::size_t skill_record_length = 22;
inline constexpr std::size_t skill_index_record_length = 4;
inline constexpr std::string_view base_set_file_name = "BASESET";  // current drive, no extension
inline constexpr std::string_view catalog_extension = "SKL";

// "B:TMP.SKL" and "B:SKILL.TBL": the working skill table and its index.
std::string skill_table_file_name(char skill_drive);
std::string skill_index_file_name(char skill_drive);
// A catalog file: drive, ":", two-digit catalog code, ".SKL" ("B:05.SKL").
std::string catalog_file_name(char skill_drive, std::string_view catalog_code);
// The same without the drive, as messages name a catalog ("05.SKL").
std::string catalog_base_name(std::string_view catalog_code);

// A skill name as the table holds it: cut or padded with spaces to 20.
std::string padded_skill_name(std::string_view name);

// The text SKILL.TBL is ordered and searched by: the code's decimal digits
// after one blank, or after a minus sign (" 10" sorts before " 9").
std::string skill_code_text(std::int16_t code);

// Number of records of a file of skill records before the first whole
// record past the end or with a name of 20 NUL bytes.
long skill_record_count(const platform::RecordFile& skills);
// The number m of sorted skills in TMP.SKL: its records minus the ten
// user-catalog records that follow them (0 for a file too short to hold them).
long catalog_skill_count(const platform::RecordFile& skill_table);

// Sorts the entries of the skill build in place by their key text, which is
// the entry without its last two bytes, with the system's Shell sort.
void sort_table(std::span<std::string> entries);

}  // namespace vocato::records
