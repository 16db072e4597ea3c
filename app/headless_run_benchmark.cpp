// A whole headless run of the vocato program, from its first screen to the
// exported résumé of the largest history the forms allow (207 records):
// the start, the person and catalog choice with the skill table built, the
// main menu, the standard résumé composed, shown, exported to LEE.RES, and
// the way out. Only NAME.RES is exported (`export = res`); each run starts
// without LEE.RES, so that none stops at the question whether to replace it.
// A JSON Resume renderer takes about 0.27 s for the same content.
// Then a script of a million keys: its run must take no more memory than a
// short one. peak_rss_kib is the peak resident memory of the vocato process
// itself (through peak_memory_run), never this benchmark's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "records/test_support/sample_person.h"
#include "tests/vocato_process.h"

namespace {

namespace fs = std::filesystem;
using vocato::testing::ProcessResult;
using vocato::testing::run_headless;
using vocato::testing::run_vocato_measuring_memory;
using vocato::testing::ScratchDirectory;

// A home whose first run made the configuration and the person LEE, who
// gets the largest history, with only NAME.RES exported; false when the
// first run failed.
bool make_home(const ScratchDirectory& home) {
  if (run_headless(
          home, "<Space><Enter><Enter><Enter>an<Enter>CS<Enter>Pat Q. Largest<Enter>LEE<Enter>CQ")
          .result.status != 0) {
    return false;
  }
  std::ofstream(home.path() / "home" / "vocato.conf", std::ios::app) << "export = res\n";
  vocato::records::test::largest_history().write(home.path() / "home" / "A", "LEE");
  return true;
}

// Runs the script `keys` in `home` `state`'s times, without snapshots of
// the screens, and reports the highest peak memory of a run. Before each
// run, untimed, the file `export_file` of drive A (when named) is removed.
void time_runs(benchmark::State& state, const ScratchDirectory& home, const fs::path& keys,
               const std::string& export_file = {}) {
  const std::vector<std::string> arguments{"--home",  (home.path() / "home").string(),
                                           "--keys",  keys.string(),
                                           "--clock", "2026-12-22 10:30:00"};
  double peak = 0;
  for (auto _ : state) {
    if (!export_file.empty()) {
      state.PauseTiming();
      fs::remove(home.path() / "home" / "A" / export_file);
      state.ResumeTiming();
    }
    const ProcessResult run = run_vocato_measuring_memory(PEAK_MEMORY_RUN, arguments);
    if (run.status != 0) state.SkipWithError("the run did not end normally");
    peak = std::max(peak, run.peak_resident_kib);
  }
  state.counters["peak_rss_kib"] = peak;
}

void export_largest_history(benchmark::State& state) {
  ScratchDirectory home;
  if (!make_home(home)) {
    state.SkipWithError("the first run failed");
    return;
  }
  // The keys of a user's script.
  const fs::path keys = home.path() / "resume.keys";
  std::ofstream(keys) << "<Space>CS<Enter>C"
                         "PSUYC"
                         "QYlee<Enter><Space>"
                         "QQ";
  time_runs(state, home, keys, "LEE.RES");
  state.counters["res_bytes"] =
      static_cast<double>(fs::file_size(home.path() / "home" / "A" / "LEE.RES"));
}
BENCHMARK(export_largest_history)->Unit(benchmark::kMillisecond)->UseRealTime();

// To the main menu, a million moves of its light bar, and Quit.
void million_key_script(benchmark::State& state) {
  ScratchDirectory home;
  if (!make_home(home)) {
    state.SkipWithError("the first run failed");
    return;
  }
  constexpr long moves = 1000000;
  const fs::path keys = home.path() / "million.keys";
  {
    std::ofstream script(keys);
    script << "<Space>CS<Enter>C";
    for (long move = 0; move < moves; ++move) script << "<Down>";
    script << "Q";
  }
  time_runs(state, home, keys);
  state.counters["keys"] = static_cast<double>(moves + 6);
  state.counters["script_bytes"] = static_cast<double>(fs::file_size(keys));
}
BENCHMARK(million_key_script)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
