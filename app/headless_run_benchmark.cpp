// A whole headless run of the vocato program, from its first screen to the
// exported résumé of the largest history the forms allow (207 records):
// the start, the person and catalog choice with the skill table built, the
// main menu, the standard résumé composed, shown, exported to LEE.RES, and
// the way out. Only NAME.RES is exported (`export = res`); each run starts
// without LEE.RES, so that none stops at the question whether to replace it.
// A JSON Resume renderer takes about 0.27 s for the same content.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "records/test_support/sample_person.h"
#include "tests/vocato_process.h"

namespace {

namespace fs = std::filesystem;
using vocato::testing::run_headless;
using vocato::testing::run_vocato;
using vocato::testing::ScratchDirectory;

void export_largest_history(benchmark::State& state) {
  ScratchDirectory home;
  // A first run makes the configuration and the person LEE.
  if (run_headless(
          home, "<Space><Enter><Enter><Enter>an<Enter>CS<Enter>Pat Q. Largest<Enter>LEE<Enter>CQ")
          .result.status != 0) {
    state.SkipWithError("the first run failed");
    return;
  }
  std::ofstream(home.path() / "home" / "vocato.conf", std::ios::app) << "export = res\n";
  const fs::path drive = home.path() / "home" / "A";
  vocato::records::test::largest_history().write(drive, "LEE");
  // The keys of a user's script, run without snapshots of the screens.
  const fs::path keys = home.path() / "resume.keys";
  std::ofstream(keys) << "<Space>CS<Enter>C"
                         "PSUYC"
                         "QYlee<Enter><Space>"
                         "QQ";
  const std::vector<std::string> arguments{"--home",  (home.path() / "home").string(),
                                           "--keys",  keys.string(),
                                           "--clock", "2026-12-22 10:30:00"};
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(drive / "LEE.RES");
    state.ResumeTiming();
    if (run_vocato(arguments).status != 0) state.SkipWithError("the run did not end normally");
  }
  state.counters["res_bytes"] = static_cast<double>(fs::file_size(drive / "LEE.RES"));
}
BENCHMARK(export_largest_history)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
