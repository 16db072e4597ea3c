#pragma once

#include <cstdint>

#include "records/byte_field.h"

// Where the data-entry forms store what the résumé prints: 1-based byte
// positions of the demographics in the .DMO and of each history record type.
// Dates and years are 16-bit integers at the positions named *_date/*_year.
namespace vocato::records::fields {

using records::bytes_at;
using records::Field;

namespace demographics {
inline constexpr Field street = bytes_at(71, 99);
inline constexpr Field city = bytes_at(100, 122);
inline constexpr Field state = bytes_at(123, 124);
inline constexpr Field zip = bytes_at(125, 129);
inline constexpr Field zip_plus_four = bytes_at(130, 133);
inline constexpr Field home_phone = bytes_at(134, 143);
inline constexpr Field office_phone = bytes_at(144, 157);  // with its extension
inline constexpr Field email = bytes_at(158, 199);
// In the header's extension, the .DMO's second record (records/header_extension.h).
inline constexpr Field web = bytes_at(513, 572);
}  // namespace demographics

// Type 50.
namespace high_school {
inline constexpr int status = 15;  // "Y" graduated, "N" attended, "E" equivalency
inline constexpr int graduation_year = 16;
inline constexpr int from_date = 18;
inline constexpr int to_date = 20;
inline constexpr Field school = bytes_at(22, 48);
}  // namespace high_school

// Type 51.
namespace post_high_school {
inline constexpr int completed_year = 17;
inline constexpr Field school = bytes_at(19, 45);
inline constexpr Field field_of_study = bytes_at(46, 65);
inline constexpr Field degree = bytes_at(66, 69);
inline constexpr int level = 70;  // "1" doctorate .. "6" other; lower levels are listed first
}  // namespace post_high_school

// Types 52 (training), 54 (academic awards), 56 (licenses).
namespace dated_entry {
inline constexpr int year = 15;
inline constexpr Field text = bytes_at(17, 56);
inline constexpr int skill = 57;
}  // namespace dated_entry

// Types 70 (publications), 72 (presentations), 74 (civic activities).
namespace listed_entry {
inline constexpr int year = 15;
inline constexpr int skill = 17;
inline constexpr Field first_text = bytes_at(19, 58);
inline constexpr Field second_text = bytes_at(59, 98);
}  // namespace listed_entry

// The parts of a present (20) or past (40) position.
namespace position_part {
inline constexpr std::uint8_t address = 1;
inline constexpr std::uint8_t employment = 2;
inline constexpr std::uint8_t first_duties = 3;
inline constexpr std::uint8_t second_duties = 4;
inline constexpr std::uint8_t skills = 5;
inline constexpr std::uint8_t first_accomplishment = 6;
inline constexpr std::uint8_t last_accomplishment = 8;
}  // namespace position_part

// Two text halves of a record: duties, accomplishments, objectives.
inline constexpr Field first_half = bytes_at(15, 71);
inline constexpr Field second_half = bytes_at(72, 128);
// Part 2 of a position: the duties after the employment and supervision bytes.
inline constexpr Field employment_duties = bytes_at(54, 110);
// Part 5 of a position: six 16-bit skill codes.
inline constexpr Field position_skill_codes = bytes_at(15, 26);

// Part 1 of a present or past position.
struct PositionAddress {
  int from_date;
  int to_date;  // 0 for the present position, which has no end date
  Field title;
  Field employer;
  Field street;
  Field city;
  Field state;
  Field zip;
};
// Type 20, part 1.
inline constexpr PositionAddress present_position{15,
                                                  0,
                                                  bytes_at(17, 39),
                                                  bytes_at(40, 62),
                                                  bytes_at(63, 91),
                                                  bytes_at(92, 114),
                                                  bytes_at(115, 116),
                                                  bytes_at(117, 125)};
// Type 40, part 1.
inline constexpr PositionAddress past_position{15,
                                               17,
                                               bytes_at(19, 41),
                                               bytes_at(42, 64),
                                               bytes_at(65, 93),
                                               bytes_at(94, 116),
                                               bytes_at(117, 118),
                                               bytes_at(119, 127)};

// A concurrent (30) or additional past (45) position: dates, title and
// employer as a past position has them, then a text of its own.
struct DatedPosition {
  int from_date = 15;
  int to_date = 17;
  Field title = bytes_at(19, 41);
  Field employer = bytes_at(42, 64);
  Field text;
};
inline constexpr DatedPosition concurrent_position{.text = bytes_at(71, 127)};
inline constexpr DatedPosition additional_position{.text = bytes_at(67, 123)};

// Type 80: parts 1, 3, 5 name a reference, parts 2, 4, 6 give the address.
namespace reference {
inline constexpr Field name = bytes_at(15, 45);
inline constexpr Field title = bytes_at(46, 68);
inline constexpr Field organisation = bytes_at(69, 91);
inline constexpr Field phone = bytes_at(92, 105);  // with its extension
inline constexpr Field street = bytes_at(15, 43);
inline constexpr Field city = bytes_at(44, 66);
inline constexpr Field state = bytes_at(67, 68);
inline constexpr Field zip = bytes_at(69, 77);
}  // namespace reference

}  // namespace vocato::records::fields
