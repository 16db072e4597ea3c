#pragma once

#include <string>

namespace vocato {

// What a failed file step's error number means, in words for a message that
// says why something was not saved ("the disk is full").
std::string failure_cause(int error_number);

}  // namespace vocato
