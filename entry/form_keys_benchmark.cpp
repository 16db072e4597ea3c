// The CPU a key costs in a form: typing a character, Enter to the next field
// (the field is checked and its group marked) and Up to the one before, on
// a page of 50 fields, the most a form holds. The page is drawn on the
// virtual screen, so the figures leave out the terminal's own output.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/colour_scheme.h"
#include "common/screen_writer.h"
#include "entry/page_editor.h"
#include "history/page_state.h"
#include "history/skill_files.h"
#include "platform/keys.h"
#include "platform/virtual_screen.h"
#include "records/field_descriptor.h"
#include "records/test_support/test_drive.h"

namespace {

namespace history = vocato::history;
namespace entry = vocato::entry;
namespace records = vocato::records;
namespace platform = vocato::platform;
using records::FieldDescriptor;

// One key field and 49 data fields, texts and numbers in turn, two to a
// row on rows 2 to 21 (the last rows take one).
records::FieldList fifty_fields() {
  std::string joined(FieldDescriptor::key_field(52, 1, 1).text());
  for (int k = 0; k < 49; ++k) {
    const int row = 2 + k / 2 % 20;
    const int col = k % 2 == 0 ? 5 : 45;
    const FieldDescriptor field = k % 2 == 0
                                      ? FieldDescriptor::data_field(20, row, col, 'A', '-', 15)
                                      : FieldDescriptor::data_field(4, row, col, 'N', '-', 35);
    joined += field.text();
  }
  return records::FieldList(joined);
}

// Serves the same keys over and over.
class CyclingKeys : public platform::KeySource {
 public:
  explicit CyclingKeys(std::vector<platform::Key> keys) : keys_(std::move(keys)) {}
  platform::Key next_key() override {
    const platform::Key& key = keys_[next_];
    next_ = (next_ + 1) % keys_.size();
    return key;
  }
  bool key_ready(std::chrono::milliseconds) override { return false; }

 private:
  std::vector<platform::Key> keys_;
  std::size_t next_ = 0;
};

const platform::Key enter = platform::char_key(platform::ascii::enter);
const platform::Key up = platform::extended_key(platform::scan::up);
const platform::Key end_key = platform::extended_key(platform::scan::end);

// Runs edit_page over the page once per iteration with `keys` (which end
// the page) and reports the time per key.
void run_page(benchmark::State& state, const std::vector<platform::Key>& keys) {
  records::testing::TestDrive drive;
  history::SkillFiles skills(drive.drives(), 'B', 'B', "LEE");
  platform::VirtualScreen screen;
  const vocato::ColourScheme scheme = vocato::derive_colour_scheme(2);
  vocato::ScreenWriter writer(screen, scheme);
  CyclingKeys source(keys);
  const entry::FormKeys form{writer, source, [] {}, {}};
  history::PageState page(4, 1, fifty_fields());
  for (auto _ : state) {
    entry::edit_page(form, page, skills);
    benchmark::DoNotOptimize(page.values().data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(keys.size()));
  state.counters["time_per_key"] = benchmark::Counter(
      static_cast<double>(state.iterations() * static_cast<long>(keys.size())),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

// Three characters and Enter in every field: the characters overwrite what
// the iteration before typed, so every field changes each time.
void typing(benchmark::State& state) {
  std::vector<platform::Key> keys;
  for (int field = 0; field < 49; ++field) {
    for (const char c : std::string(field % 2 == 0 ? "abc" : "123")) {
      keys.push_back(platform::char_key(c));
    }
    keys.push_back(enter);
  }
  run_page(state, keys);
}

// Enter through every field of the page.
void enter_through(benchmark::State& state) {
  run_page(state, std::vector<platform::Key>(49, enter));
}

// Enter to the last field, then Up back to the first and End.
void up_through(benchmark::State& state) {
  std::vector<platform::Key> keys(48, enter);
  keys.insert(keys.end(), 48, up);
  keys.push_back(end_key);
  run_page(state, keys);
}

BENCHMARK(typing)->Name("type_three_and_enter_over_50_fields");
BENCHMARK(enter_through)->Name("enter_over_50_fields");
BENCHMARK(up_through)->Name("enter_then_up_over_50_fields");

}  // namespace
