#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "records/record_key.h"

namespace vocato::records {

// The sort value every entry session starts from: an entry without a key
// date takes the last value computed, and before any this one.
inline constexpr SortBytes session_start_sort_bytes{255, 255};

SortBytes big_endian_sort_bytes(std::uint16_t value);

// A month+year key date: 19999 - date, newest first.
SortBytes month_year_sort_value(std::int16_t stored_date);
// A year key date: 19999 - (year + c). `counter` c keeps entries of one year
// apart (types 52, 54, 56, 70, 72, 74; 0 for other types); held to 0-99.
SortBytes year_sort_value(std::int16_t stored_year, int counter);
// The counter c a saved year sort value holds when it belongs to
// `stored_year`, else nullopt.
std::optional<int> year_counter_of(SortBytes sort_bytes, std::int16_t stored_year);
// c for a new entry: 1 + the largest c among `others` (the sort values of
// the other records of the same type) in that year; 0 when there is none.
int next_year_counter(std::span<const SortBytes> others, std::int16_t stored_year);

// Type 50, part 1.
inline constexpr SortBytes part_one_unsorted_sort_bytes{0, 0};
// Type 51: field value × 1000 - YY + 99 (1900-based YY), held to 0-65535.
SortBytes ranked_skill_sort_value(int field_value, std::int16_t stored_date);
// Type 90: 100 + c, stored low byte first.
SortBytes creation_sort_value(int counter);
std::optional<int> creation_counter_of(SortBytes sort_bytes);
// c for a new type-90 entry: 1 + the largest c among `others`; 0 when none.
int next_creation_counter(std::span<const SortBytes> others);

enum class KeyDate { none, month_year, year };

// What the sort value of a saved group depends on.
struct SortValueInput {
  std::uint8_t record_type = 0;
  std::uint8_t part_number = 0;
  KeyDate key_date = KeyDate::none;
  std::int16_t date = 0;                      // the key date as stored (0 for blank)
  int year_counter = 0;                       // c, for the counting types
  int ranked_field_value = 0;                 // type 51
  int creation_counter = 0;                   // type 90
  SortBytes last = session_start_sort_bytes;  // the value computed last
};

// The rules in order: type 90 by creation; type 50 part 1 is 0; type 51 with
// a key date by its field value and year; a month+year key date; a key year
// (with the counter for the counting types); no key date carries `last`.
SortBytes sort_value_for(const SortValueInput& input);

}  // namespace vocato::records
