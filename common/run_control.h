#pragma once

#include <string>

namespace vocato {

// Thrown by hand_over to end the running program and start `program`.
struct HandOver {
  std::string program;
};

// Thrown to end the run and return to the operating system with `status`
// (0 for the ordinary exits, 1 for the fatal exit of the error handler).
struct RunEnded {
  int status = 0;
};

}  // namespace vocato
