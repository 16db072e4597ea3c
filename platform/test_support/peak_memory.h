#pragma once

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace vocato::testing {

// The process's peak resident memory in KiB (VmHWM of /proc/self/status),
// 0 where the system does not give it.
inline double peak_resident_kib() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6));
  }
  return 0;
}

// Reports the process's peak resident memory as the counter peak_rss_kib.
inline void count_peak_memory(benchmark::State& state) {
  state.counters["peak_rss_kib"] = peak_resident_kib();
}

}  // namespace vocato::testing
