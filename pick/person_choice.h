#pragma once

#include "records/header_record.h"

namespace vocato::pick {

// The person the run works on: record 1 of his .DMO, and whether his file
// set was created in this run (the space estimate of the build depends on it).
struct PersonChoice {
  records::HeaderRecord header;
  bool is_new = false;
};

}  // namespace vocato::pick
