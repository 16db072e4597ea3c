#pragma once

#include <string_view>

#include "records/record_key.h"

namespace vocato::records {

// The 10 bytes that identify a person inside his records, made from the name
// as typed (31 characters, trailing spaces included): 4 characters of the
// last name and their letter_sum byte, 3 of the first names and theirs, 1.
records::PersonCode person_code(std::string_view typed_name);

}  // namespace vocato::records
