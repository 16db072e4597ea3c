#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "vocato_process.h"

namespace vocato::testing {
namespace {

// A run measured from a process that has used much more memory than the
// run needs still gets the run's own peak: Linux would hand the parent's
// peak to a child started straight from it.
TEST(PeakMemory, IsTheRunsOwnNotThatOfTheProcessThatStartsIt) {
  constexpr std::size_t used = std::size_t{256} << 20;
  const auto memory = std::make_unique<char[]>(used);
  std::memset(memory.get(), 1, used);
  const ProcessResult run = run_vocato_measuring_memory(PEAK_MEMORY_RUN, {"--version"});
  EXPECT_EQ(run.status, 0) << run.error_output;
  EXPECT_GT(run.peak_resident_kib, 0);
  EXPECT_LT(run.peak_resident_kib, static_cast<double>(used) / 1024 / 2);
  EXPECT_NE(memory[used - 1], 0);
}

}  // namespace
}  // namespace vocato::testing
