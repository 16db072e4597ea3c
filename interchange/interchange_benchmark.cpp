// The export of the largest history the forms allow (207 records): the
// forms and the base set read, the person's files read through the index,
// the skills tallied and the document written as text; and the import of
// that document as a new person: read, typed into every page, journalled,
// saved and committed. The files live in a scratch directory (under $TMPDIR).
#include <benchmark/benchmark.h>

#include "platform/test_support/peak_memory.h"

#include <filesystem>
#include <string>

#include "interchange/interchange.h"
#include "platform/test_support/scratch_directory.h"
#include "records/test_support/sample_person.h"

namespace {

namespace fs = std::filesystem;

// A home whose drive A holds the largest history as LEE, with the forms and
// the skill base on the program disk.
struct LargestHistoryHome {
  LargestHistoryHome() {
    fs::create_directories(system);
    fs::create_directories(drive_a);
    for (const char* name : {"CVFORMS.SCN", "BASESET"})
      fs::copy_file(fs::path(VOCATO_DATA_DIR) / "system" / name, system / name);
    vocato::records::test::largest_history().write(drive_a, "LEE");
  }
  const vocato::testing::ScratchDirectory dir;
  const fs::path system = dir.path() / "SYSTEM";
  const fs::path drive_a = dir.path() / "A";
};

void export_largest_history(benchmark::State& state) {
  const LargestHistoryHome home;
  const fs::path& drive_a = home.drive_a;
  vocato::platform::Drives drives(home.system, {{'A', drive_a}});
  const vocato::interchange::ExportRequest request{'A', "LEE", {2026, 12, 22, 10, 30, 0}};
  std::size_t bytes = 0;
  for (auto _ : state) {
    const vocato::interchange::ExportResult result =
        vocato::interchange::export_person(drives, request);
    bytes = result.document.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["document_bytes"] = static_cast<double>(bytes);
  vocato::testing::count_peak_memory(state);
}
BENCHMARK(export_largest_history)->Unit(benchmark::kMillisecond);

void import_largest_history(benchmark::State& state) {
  const LargestHistoryHome home;
  const fs::path& drive_a = home.drive_a;
  vocato::platform::Drives drives(home.system, {{'A', drive_a}});
  const vocato::platform::DateTime now{2026, 12, 22, 10, 30, 0};
  const std::string document =
      vocato::interchange::export_person(drives, {'A', "LEE", now}).document;
  std::size_t history_bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const char* extension : {"DMO", "OMN", "OKY", "CAT"})
      fs::remove(drive_a / (std::string("PAT.") + extension));
    state.ResumeTiming();
    vocato::interchange::import_person(drives, {'A', document, std::string("PAT"), now});
    state.PauseTiming();
    history_bytes = fs::file_size(drive_a / "PAT.OMN");
    state.ResumeTiming();
  }
  state.counters["history_bytes"] = static_cast<double>(history_bytes);
  vocato::testing::count_peak_memory(state);
}
BENCHMARK(import_largest_history)->Unit(benchmark::kMillisecond);

}  // namespace
