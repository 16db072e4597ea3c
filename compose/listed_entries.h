#pragma once

#include <cstdint>

#include "compose/composition.h"

namespace vocato::compose {

// The list layout publications, presentations and civic activities share:
// each entry passing the targeted filter as its year and first text, then
// its second text indented. Returns the number of records of `type`.
std::size_t write_listed_entries(Composition& composition, std::uint8_t type);

}  // namespace vocato::compose
