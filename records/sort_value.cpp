/*
 * Turns the key date or counter of a history record into the two-byte sort value of its key.
 * sort_value_for picks the rule; the dated rules subtract from a fixed base, so a newer date gives
 * a smaller value. For a new entry, the next_ functions first decode the saved values of the other
 * records to find the counter that sort_value_for then takes as input.
 */
#include "records/sort_value.h"

#include <algorithm>

#include "records/dates.h"
#include "records/record_types.h"
#include "records/sections.h"

namespace vocato::records {

namespace {

constexpr int max_year_counter = 99;  // one more would reach the next year
constexpr int creation_base = 100;

}  // namespace

SortBytes big_endian_sort_bytes(std::uint16_t value) {
  // High byte first, so comparing byte by byte gives the order of the values.
  return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value & 0xFF)};
}

SortBytes month_year_sort_value(std::int16_t stored_date) {
  return big_endian_sort_bytes(newest_first_value(stored_date));
}

SortBytes year_sort_value(std::int16_t stored_year, int counter) {
  return big_endian_sort_bytes(
      newest_first_value(stored_year + std::clamp(counter, 0, max_year_counter)));
}

std::optional<int> year_counter_of(SortBytes sort_bytes, std::int16_t stored_year) {
  const int v = inversion_base - (sort_bytes[0] << 8 | sort_bytes[1]);
  // Bytes 32 and 204 are 8396, and 19999 - 8396 = 11603 is year 11600 with counter 3. A negative v
  // is refused first, since -5 / 100 is 0 and would pass for year 0.
  if (v < 0 || v / 100 != years_since_base(stored_year)) return std::nullopt;
  return v % 100;
}

int next_year_counter(std::span<const SortBytes> others, std::int16_t stored_year) {
  // Stays empty until a counter is found, so that a largest counter of 0 leads to 1 but no match
  // leads to 0.
  std::optional<int> largest;
  for (const SortBytes& other : others) {
    if (const auto c = year_counter_of(other, stored_year))
      largest = std::max(largest.value_or(0), *c);
  }
  return largest ? std::min(*largest + 1, max_year_counter) : 0;
}

SortBytes ranked_skill_sort_value(int field_value, std::int16_t stored_date) {
  // Field value 3 in year 10200 gives 3000 - 102 + 99 = 2997; within one field value a later year
  // gives a smaller result.
  const long v = static_cast<long>(field_value) * 1000 - years_since_base(stored_date) + 99;
  // A negative value would sort after everything; held at 0 it stays first.
  return big_endian_sort_bytes(static_cast<std::uint16_t>(std::clamp(v, 0L, 65535L)));
}

SortBytes creation_sort_value(int counter) {
  const auto value = static_cast<std::uint16_t>(std::clamp(creation_base + counter, 0, 65535));
  return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}

std::optional<int> creation_counter_of(SortBytes sort_bytes) {
  const int c = (sort_bytes[0] | sort_bytes[1] << 8) - creation_base;
  if (c < 0) return std::nullopt;
  return c;
}

int next_creation_counter(std::span<const SortBytes> others) {
  std::optional<int> largest;
  for (const SortBytes& other : others) {
    if (const auto c = creation_counter_of(other)) largest = std::max(largest.value_or(0), *c);
  }
  return largest ? *largest + 1 : 0;
}

SortBytes sort_value_for(const SortValueInput& input) {
  // Type 90 and part 1 of type 50 are settled before the key date is looked at, so they get their
  // value even without one.
  if (input.record_type == record_type::creation_ordered) {
    return creation_sort_value(input.creation_counter);
  }
  if (input.record_type == record_type::part_one_unsorted && input.part_number == 1) {
    return part_one_unsorted_sort_bytes;
  }
  if (input.key_date == KeyDate::none) return input.last;
  if (input.record_type == record_type::ranked_skill) {
    return ranked_skill_sort_value(input.ranked_field_value, input.date);
  }
  if (input.key_date == KeyDate::month_year) return month_year_sort_value(input.date);
  const int counter = uses_year_counter(input.record_type) ? input.year_counter : 0;
  return year_sort_value(input.date, counter);
}

}  // namespace vocato::records
