// The PDF rendering of the résumé of the largest history the forms allow
// (207 records, composed once in the standard format): typeset, shared out
// among pages and written with its font subsets, to memory. It sits here
// because only the program links both composition and the renderings.
#include <benchmark/benchmark.h>

#include "platform/test_support/peak_memory.h"

#include <string>

#include "compose/test_support/largest_composition.h"
#include "output/pdf_resume.h"

namespace {

using vocato::testing::count_peak_memory;

void render_largest_resume_as_pdf(benchmark::State& state) {
  vocato::compose::test::LargestComposition composition;
  const vocato::resume::Document document = composition.compose();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string pdf = vocato::output::pdf_resume(document, {});
    bytes = pdf.size();
    benchmark::DoNotOptimize(pdf.data());
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
  count_peak_memory(state);
}
BENCHMARK(render_largest_resume_as_pdf)->Unit(benchmark::kMillisecond);

}  // namespace
