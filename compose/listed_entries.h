#pragma once

#include <cstdint>

#include "compose/composition.h"

namespace vocato::compose {

// The entries publications, presentations and civic activities share: each
// one passing the targeted filter, its year and first text, then its second
// text. Returns the number of records of `type`.
std::size_t write_listed_entries(Composition& composition, std::uint8_t type);

}  // namespace vocato::compose
