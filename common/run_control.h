#pragma once

#include <string>

namespace vocato {

// Thrown by hand_over to end the running program and start `program`.
struct HandOver {
  std::string program;
};

// Thrown to end the run and return to the operating system with `status`
// (0 for the ordinary exits, run_failed for a run that ends on an error).
struct RunEnded {
  int status = 0;
};

// The status of a run that ends because it cannot go on: the fatal exit of
// the error handler, a disk too full for the skill table, a missing BASESET,
// a retry prompt left with Ctrl-C.
inline constexpr int run_failed = 1;

}  // namespace vocato
