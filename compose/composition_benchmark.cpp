// The composition of the largest history the forms allow (207 records):
// the person's files read through the index, the skills tallied and
// ranked, every section of the standard format written to RESTEXT.DAT and
// the file closed (and synced, as the program does). It runs on the test
// machine (virtual screen, drives in a temporary directory), so it measures
// the file work and the layout, not a terminal.
#include <benchmark/benchmark.h>

#include "platform/test_support/peak_memory.h"

#include "compose/resume_text_file.h"
#include "compose/resume_text_rendering.h"
#include "compose/test_support/largest_composition.h"

namespace {

namespace compose = vocato::compose;

using vocato::testing::count_peak_memory;

void compose_largest_history(benchmark::State& state) {
  compose::test::LargestComposition composition;
  long lines = 0;
  for (auto _ : state) {
    const vocato::resume::Document& document = composition.compose();
    compose::ResumeTextFile text_file(composition.context());
    compose::ResumeWriter writer(text_file);
    compose::render_resume_text(document, writer);
    text_file.close();
    lines = writer.lines_written();
  }
  state.counters["resume_lines"] = static_cast<double>(lines);
  count_peak_memory(state);
}
BENCHMARK(compose_largest_history)->Unit(benchmark::kMillisecond);

}  // namespace
