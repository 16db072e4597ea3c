#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/byte_field.h"
#include "records/record_bytes.h"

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

// One 22-byte slot of the .CAT file: skill code and 20-character name.
class CatalogSlot : public RecordBytes<22> {
 public:
  static constexpr int code_position = 1;
  static constexpr Field name_field = bytes_at(3, 22);

  CatalogSlot() : RecordBytes(' ') {}  // 22 spaces: the slot of a new person
  CatalogSlot(std::int16_t code, std::string_view name) : RecordBytes(' ') {
    set_code(code);
    set_name(name);
  }

  std::int16_t code() const { return int16_at(code_position); }
  void set_code(std::int16_t code) { set_int16_at(code_position, code); }
  std::string name() const { return text(name_field); }
  void set_name(std::string_view name) { set_text(name_field, name); }
  bool is_free() const { return all(name_field, ' '); }    // name of 20 spaces
  bool name_is_nul() const { return all(name_field, 0); }  // reading stops here
};

static_assert(sizeof(CatalogSlot) == 22);

}  // namespace vocato::records
