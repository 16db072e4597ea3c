#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/byte_field.h"
#include "records/record_bytes.h"
#include "records/skill_record.h"

namespace vocato::records {

// The person's user catalog: exactly ten slots; the skill in slot n has the
// code 32000 + n.
inline constexpr int user_catalog_size = 10;
inline constexpr std::int16_t user_skill_code_base = 32000;
constexpr std::int16_t user_skill_code(int slot) {
  return static_cast<std::int16_t>(user_skill_code_base + slot);
}
constexpr bool is_user_skill_code(std::int16_t code) {
  return code > user_skill_code_base && code <= user_skill_code_base + user_catalog_size;
}

// One 22-byte slot of the .CAT file: a skill code and a 20-character name,
// laid out like a skill record.
class CatalogSlot : public SkillRecord {
 public:
  CatalogSlot() : SkillRecord(' ') {}  // 22 spaces: the slot of a new person
  CatalogSlot(std::int16_t code, std::string_view name) : SkillRecord(' ') {
    set_code(code);
    set_name(name);
  }

  bool is_free() const { return all(name_field, ' '); }  // name of 20 spaces
  bool name_is_nul() const { return ends_file(); }       // reading stops here
};

static_assert(sizeof(CatalogSlot) == 22);

}  // namespace vocato::records
