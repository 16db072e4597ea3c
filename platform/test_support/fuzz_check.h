#pragma once

#include <cstdio>
#include <cstdlib>

namespace vocato::testing {

// A property a fuzz target checks: when it does not hold, the run stops
// with the message, so that libFuzzer (or the seed replay) keeps the input.
inline void fuzz_require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace vocato::testing
