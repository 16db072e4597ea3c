// The export of the largest history the forms allow (207 records): the
// forms and the base set read, the person's files read through the index,
// the skills tallied and the document written as text. Its files live in
// a scratch directory (under $TMPDIR).
#include <benchmark/benchmark.h>

#include "common/test_support/peak_memory.h"

#include <filesystem>

#include "interchange/interchange.h"
#include "platform/test_support/scratch_directory.h"
#include "records/test_support/sample_person.h"

namespace {

namespace fs = std::filesystem;

void export_largest_history(benchmark::State& state) {
  const vocato::testing::ScratchDirectory dir;
  fs::create_directories(dir.path() / "SYSTEM");
  fs::create_directories(dir.path() / "A");
  for (const char* name : {"CVFORMS.SCN", "BASESET"})
    fs::copy_file(fs::path(VOCATO_DATA_DIR) / "system" / name, dir.path() / "SYSTEM" / name);
  vocato::records::test::largest_history().write(dir.path() / "A", "LEE");
  vocato::platform::Drives drives(dir.path() / "SYSTEM", {{'A', dir.path() / "A"}});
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

}  // namespace
