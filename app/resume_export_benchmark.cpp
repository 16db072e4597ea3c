// The résumé of the largest history the forms allow (207 records) as the
// export writes it: each text renderer on the composed document, and a run
// of the composition and the output on the test machine that exports every
// kind vocato.conf can name, with the process's peak memory.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "common/test_support/program_harness.h"
#include "common/test_support/program_scenario.h"
#include "compose/test_support/cvbuild_scenario.h"
#include "compose/test_support/largest_composition.h"
#include "output/cvoutput.h"
#include "output/html_resume.h"
#include "output/markdown_resume.h"
#include "output/plain_text_resume.h"
#include "platform/test_support/peak_memory.h"
#include "records/test_support/sample_person.h"

namespace {

namespace output = vocato::output;
using vocato::platform::ExportKind;

// The largest history's files and working skill table on drive A, and a
// scenario that starts CVBUILD for it.
struct LargestHistory {
  LargestHistory() {
    vocato::records::test::largest_history().write(machine.drive_dir('A'), "LEE");
    vocato::records::test::write_working_skill_table(machine.drive_dir('A'),
                                                     vocato::records::test::sample_skills());
    vocato::compose::test::start_at_cvbuild(scenario, "Pat Q. Largest");
  }
  vocato::testing::Machine machine;
  vocato::testing::ProgramScenario scenario{machine};
};

template <typename Render>
void render_largest(benchmark::State& state, Render render) {
  vocato::compose::test::LargestComposition composition;
  const vocato::resume::Document document = composition.compose();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string file = render(document);
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}

void plain_text_largest(benchmark::State& state) {
  render_largest(state, [](const auto& document) { return output::plain_text_resume(document); });
}
BENCHMARK(plain_text_largest)->Unit(benchmark::kMicrosecond);

void markdown_largest(benchmark::State& state) {
  render_largest(state, [](const auto& document) { return output::markdown_resume(document); });
}
BENCHMARK(markdown_largest)->Unit(benchmark::kMicrosecond);

void html_largest(benchmark::State& state) {
  render_largest(state, [](const auto& document) {
    return output::html_resume(document, output::PaperSize::letter);
  });
}
BENCHMARK(html_largest)->Unit(benchmark::kMicrosecond);

// Composed, shown, exported as every kind under one name, and back to the
// main menu; the peak memory is the whole process's.
void export_every_kind_largest(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto history = std::make_unique<LargestHistory>();
    history->machine.export_settings.kinds = {ExportKind::res, ExportKind::pdf, ExportKind::htm,
                                              ExportKind::md, ExportKind::txt};
    history->scenario.add("CVOUTPUT", output::run_cvoutput);
    state.ResumeTiming();
    const auto outcome = history->scenario.run("START", "SUYCQYlee<Enter><Space>Q");
    if (outcome.keys_ran_out || history->scenario.recorded_program() != "CVHUB") {
      state.SkipWithError("the run did not end in the main menu");
    }
    state.PauseTiming();
    history.reset();
    state.ResumeTiming();
  }
  vocato::testing::count_peak_memory(state);
}
BENCHMARK(export_every_kind_largest)->Unit(benchmark::kMillisecond);

}  // namespace
