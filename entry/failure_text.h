#pragma once

#include <string>

namespace vocato::entry {

// What a failed file step's error number means, in words for a message
// ("the disk is full").
std::string failure_cause(int error_number);

}  // namespace vocato::entry
