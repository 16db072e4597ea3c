#pragma once

#include <cstdint>
#include <span>

#include "records/byte_field.h"
#include "records/record_bytes.h"

namespace vocato::records {

// An entry of the header's duration table, one per concurrent position
// (type 30): the position's duration in months and the three skill codes
// of its record bytes 65-70.
class DurationEntry : public RecordBytes<8> {
 public:
  static constexpr int months_position = 1;
  static constexpr Field skill_codes_field = bytes_at(3, 8);  // record bytes 65-70
  static constexpr RecordTable skill_codes{3, 2, 3};

  DurationEntry() = default;
  explicit DurationEntry(std::span<const std::uint8_t> bytes) { copy_in(1, bytes); }

  std::int16_t months() const { return int16_at(months_position); }
  void set_months(std::int16_t months) { set_int16_at(months_position, months); }
  // Skill code j (1-3), 0 for a j the entry does not hold.
  std::int16_t skill_code(int j) const { return int16_in(skill_codes, j); }
  void set_skill_code(int j, std::int16_t code) { set_int16_in(skill_codes, j, code); }
};

// An entry of the header's additional-past-position table, one per type-45
// record: its "from" date (record bytes 15-16), its skill code (65-66) and
// the employment type, supervision and training-given bytes (124-126). The
// entry's "to" date is kept apart, in the header's "to"-date block.
class AdditionalPositionEntry : public RecordBytes<7> {
 public:
  static constexpr int from_date_position = 1;
  static constexpr int skill_code_position = 3;
  static constexpr Field details_field = bytes_at(5, 7);  // record bytes 124-126
  static constexpr int employment_type_position = 5;
  static constexpr int supervision_position = 6;
  static constexpr int training_given_position = 7;

  AdditionalPositionEntry() = default;
  explicit AdditionalPositionEntry(std::span<const std::uint8_t> bytes) { copy_in(1, bytes); }

  std::int16_t from_date() const { return int16_at(from_date_position); }
  void set_from_date(std::int16_t date) { set_int16_at(from_date_position, date); }
  std::int16_t skill_code() const { return int16_at(skill_code_position); }
  void set_skill_code(std::int16_t code) { set_int16_at(skill_code_position, code); }
  std::uint8_t employment_type() const { return byte_at(employment_type_position); }
  std::uint8_t supervision() const { return byte_at(supervision_position); }
  std::uint8_t training_given() const { return byte_at(training_given_position); }
};

// An entry of the header's skill_usage_table: one bit per record type that
// uses the skill (skill_use_of gives the bits) and the skill's code; code 0
// marks a free entry.
struct SkillUsage {
  // Where the two are in the entry's 3 bytes, counted from 1.
  static constexpr int mask_position = 1;
  static constexpr int code_position = 2;
  static constexpr int size = 3;

  std::uint8_t mask = 0;
  std::int16_t code = 0;
  friend bool operator==(const SkillUsage&, const SkillUsage&) = default;
};

static_assert(sizeof(DurationEntry) == 8);
static_assert(sizeof(AdditionalPositionEntry) == 7);

}  // namespace vocato::records
