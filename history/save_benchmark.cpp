// A Save of the largest history the forms hold (207 groups, every skill
// field filled): once as a new person's first Save (207 inserts), once after
// every group was changed (207 replaces). Timed is the Save alone, with the
// disk's syncs; the journal is written before it, as the pages are left.
// Counters: the bytes the Save wrote and read against the bytes of the files
// it leaves, and the journal's size.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "history/group_journal.h"
#include "history/session_save.h"
#include "history/test_support/history_fixture.h"
#include "platform/test_support/peak_memory.h"

namespace {

namespace history = vocato::history;
using history::testing::HistoryFixture;

// The bytes this process has written and read through system calls so far.
struct IoCount {
  double written = 0;
  double read = 0;
};
IoCount io_so_far() {
  std::ifstream io("/proc/self/io");
  IoCount count;
  std::string name;
  double value = 0;
  while (io >> name >> value) {
    if (name == "wchar:") count.written = value;
    if (name == "rchar:") count.read = value;
  }
  return count;
}

// Runs `prepare` untimed for a fresh person, then times the Save.
template <class Prepare>
void time_saves(benchmark::State& state, Prepare prepare) {
  IoCount io;
  double file_bytes = 0;
  double journal_bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto fixture = std::make_unique<HistoryFixture>();
    prepare(*fixture);
    history::sort_and_renumber(fixture->session().table);
    // The journal is held in memory until it is discarded.
    journal_bytes = static_cast<double>(fixture->session().journal.size()) *
                    static_cast<double>(vocato::records::JournalRecord::size);
    const IoCount before = io_so_far();
    state.ResumeTiming();
    const auto failure = history::save_session(fixture->session(), fixture->files(),
                                               history::testing::form_key_fields);
    state.PauseTiming();
    const IoCount after = io_so_far();
    if (failure) state.SkipWithError(failure->detail.c_str());
    io.written += after.written - before.written;
    io.read += after.read - before.read;
    file_bytes =
        static_cast<double>(fixture->bytes_of("DMO").size() + fixture->bytes_of("OMN").size() +
                            fixture->bytes_of("OKY").size());
    fixture.reset();
    state.ResumeTiming();
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["bytes_written"] = io.written / runs;
  state.counters["bytes_read"] = io.read / runs;
  state.counters["file_bytes"] = file_bytes;
  state.counters["journal_bytes"] = journal_bytes;
  vocato::testing::count_peak_memory(state);
}

void save_largest_new_history(benchmark::State& state) {
  time_saves(state, [](HistoryFixture& fixture) {
    fixture.journal_inserts(history::testing::largest_history_groups(fixture.person()));
  });
}
BENCHMARK(save_largest_new_history)->Unit(benchmark::kMillisecond);

// Every group of the saved history changed on its page: one replace each.
void save_largest_history_changed(benchmark::State& state) {
  time_saves(state, [](HistoryFixture& fixture) {
    fixture.journal_inserts(history::testing::largest_history_groups(fixture.person()));
    history::sort_and_renumber(fixture.session().table);
    history::save_session(fixture.session(), fixture.files(), history::testing::form_key_fields);
    fixture.start_session();
    for (int section = 2; section <= 17; ++section) fixture.load_section(section);
    const std::vector<vocato::records::EntryRow> rows(fixture.session().table.rows().begin(),
                                                      fixture.session().table.rows().end());
    for (const vocato::records::EntryRow& row : rows) {
      vocato::records::HistoryRecord record;
      record.read_from(fixture.files().history(), row.record);
      record.set_byte_at(128, '*');
      history::journal_group(fixture.session(), {row.section, row.occurrence, record.key(), record,
                                                 history::ChangeMark::changed});
    }
  });
}
BENCHMARK(save_largest_history_changed)->Unit(benchmark::kMillisecond);

}  // namespace
