#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/byte_field.h"
#include "records/record_bytes.h"

namespace vocato::records {

inline constexpr int skill_name_length = 20;

// A skill of the base set, of a catalog file or of the working skill table.
class SkillRecord : public RecordBytes<22> {
 public:
  static constexpr int code_position = 1;
  static constexpr Field name_field = bytes_at(3, 22);

  SkillRecord() = default;
  SkillRecord(std::int16_t code, std::string_view name) {
    set_code(code);
    set_name(name);
  }

  std::int16_t code() const { return int16_at(code_position); }
  void set_code(std::int16_t code) { set_int16_at(code_position, code); }
  std::string name() const { return text(name_field); }
  void set_name(std::string_view name) { set_text(name_field, name); }
  // A name of 20 NUL bytes ends a file of skill records.
  bool ends_file() const { return all(name_field, 0); }

 protected:
  explicit SkillRecord(std::uint8_t fill_value) : RecordBytes(fill_value) {}
};

// An entry of SKILL.TBL: a skill code and the record number of that skill
// in the working skill table.
class SkillIndexEntry : public RecordBytes<4> {
 public:
  static constexpr int code_position = 1;
  static constexpr int table_position_position = 3;

  SkillIndexEntry() = default;
  SkillIndexEntry(std::int16_t code, std::int16_t table_position) {
    set_code(code);
    set_table_position(table_position);
  }

  std::int16_t code() const { return int16_at(code_position); }
  void set_code(std::int16_t code) { set_int16_at(code_position, code); }
  std::int16_t table_position() const { return int16_at(table_position_position); }
  void set_table_position(std::int16_t position) {
    set_int16_at(table_position_position, position);
  }
};

static_assert(sizeof(SkillRecord) == 22);
static_assert(sizeof(SkillIndexEntry) == 4);

}  // namespace vocato::records
