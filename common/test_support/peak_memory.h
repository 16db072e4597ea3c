#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace vocato::testing {

// Reports the process's peak resident memory as the counter peak_rss_kib.
inline void count_peak_memory(benchmark::State& state) {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_kib"] = static_cast<double>(usage.ru_maxrss);
}

}  // namespace vocato::testing
