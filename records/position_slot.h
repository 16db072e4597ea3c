#pragma once

#include <cstdint>
#include <span>

#include "records/byte_field.h"
#include "records/record_bytes.h"

namespace vocato::records {

// The 22-byte summary of one present or past position kept in the header:
// duration in months, the six skill codes of the entry's part 5, the
// employment type and supervision of its part 2, the training mark and the
// "from" and "to" dates of its part 1.
class PositionSlot : public RecordBytes<22> {
 public:
  static constexpr Field duration_field = bytes_at(1, 2);
  static constexpr Field skill_codes_field = bytes_at(3, 14);  // part 5 bytes 15-26
  // Places 1-3 are the primary skills, 4-6 the secondary ones.
  static constexpr RecordTable skill_codes{3, 2, 6};
  static constexpr Field part_two_field = bytes_at(15, 16);  // part 2 bytes 52-53
  static constexpr int employment_type_position = 15;
  static constexpr int supervision_position = 16;
  static constexpr int training_mark_position = 17;
  static constexpr int from_date_position = 19;
  static constexpr int to_date_position = 21;

  PositionSlot() = default;
  explicit PositionSlot(std::span<const std::uint8_t> bytes) { copy_in(1, bytes); }

  std::int16_t duration() const { return int16_at(duration_field.position); }
  void set_duration(std::int16_t months) { set_int16_at(duration_field.position, months); }
  // Two spaces: one of the dates is blank, so there is no duration.
  bool duration_is_blank() const { return all(duration_field, ' '); }
  void set_duration_blank() { fill(duration_field, ' '); }

  // Skill code j (1-6), 0 for a j the slot does not hold.
  std::int16_t skill_code(int j) const { return int16_in(skill_codes, j); }
  void set_skill_code(int j, std::int16_t code) { set_int16_in(skill_codes, j, code); }
  std::uint8_t employment_type() const { return byte_at(employment_type_position); }
  std::uint8_t supervision() const { return byte_at(supervision_position); }
  // "N" when the entry's part 1 is stored, "Y" when it has a part 9 (the
  // training given), a space when one of them was deleted.
  std::uint8_t training_mark() const { return byte_at(training_mark_position); }
  void set_training_mark(std::uint8_t mark) { set_byte_at(training_mark_position, mark); }
  std::int16_t from_date() const { return int16_at(from_date_position); }
  void set_from_date(std::int16_t date) { set_int16_at(from_date_position, date); }
  std::int16_t to_date() const { return int16_at(to_date_position); }
  void set_to_date(std::int16_t date) { set_int16_at(to_date_position, date); }
};

static_assert(sizeof(PositionSlot) == 22);
static_assert(PositionSlot::skill_codes.end() == PositionSlot::part_two_field.position);

}  // namespace vocato::records
