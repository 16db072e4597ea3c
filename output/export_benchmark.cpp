// The export of the largest résumé to NAME.RES: the text laid out, a new
// file written and synced beside the old one and renamed over it.
#include <benchmark/benchmark.h>

#include "platform/test_support/peak_memory.h"

#include <string>

#include "common/test_support/program_harness.h"
#include "output/export_file.h"
#include "output/resume_lines.h"
#include "platform/record_file.h"
#include "records/resume_line.h"

namespace {

namespace output = vocato::output;

using vocato::testing::count_peak_memory;

// A résumé of the size the largest history gives: 322 lines of full text,
// every twentieth a heading and every fourth flagged for a blank line
// before it, 402 lines in the file.
output::ResumeLines largest_resume() {
  output::ResumeLines lines;
  for (int i = 0; i < 322; ++i) {
    const char flag = i % 4 == 0 ? '1' : i % 20 == 1 ? '_' : ' ';
    lines.emplace_back(static_cast<std::uint8_t>(flag), "     " + std::string(70, 'x'));
  }
  return lines;
}

void export_largest_resume(benchmark::State& state) {
  vocato::testing::Machine machine;
  const output::ResumeLines lines = largest_resume();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const output::ExportedFile file{"A:LEE.RES", output::crlf_text(output::export_lines(lines))};
    output::replace_files(*machine.drives, {&file, 1});
    bytes = file.bytes.size();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
  state.counters["file_bytes"] = static_cast<double>(bytes);
  count_peak_memory(state);
}
BENCHMARK(export_largest_resume)->Unit(benchmark::kMillisecond);

}  // namespace
