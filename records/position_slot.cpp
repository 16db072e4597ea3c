/*
 * Reads and writes one skill code of a position slot by its 1-based place; a place out of range
 * reads as 0.
 */
#include "records/position_slot.h"

namespace vocato::records {

std::int16_t PositionSlot::skill_code(int j) const {
  if (j < 1 || j > skill_code_count) return 0;
  return int16_at(skill_codes_field.position + 2 * (j - 1));
}

void PositionSlot::set_skill_code(int j, std::int16_t code) {
  if (j < 1 || j > skill_code_count) return;
  set_int16_at(skill_codes_field.position + 2 * (j - 1), code);
}

}  // namespace vocato::records
