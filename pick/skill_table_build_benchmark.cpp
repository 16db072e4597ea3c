// The build of the working skill table that the person waits on behind
// "Please be patient": the base set and two catalogs give 610 skills, the
// first 600 are sorted and written with the ten user-catalog slots, then the
// index is sorted and written. It runs on the test machine (virtual screen,
// drives in a temporary directory), so it measures the file work and the
// sorts, not a terminal. build_skill_table takes the table kept from the
// last build, as a run whose sources did not change does;
// build_skill_table_afresh removes the kept table first, so every pass builds.
#include <benchmark/benchmark.h>

#include "platform/test_support/peak_memory.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/program.h"
#include "common/test_support/program_harness.h"
#include "pick/person_choice.h"
#include "pick/skill_table_build.h"
#include "platform/durability.h"
#include "records/byte_field.h"
#include "records/skill_files.h"
#include "records/skill_record.h"
#include "records/working_skill_table.h"

namespace {

namespace records = vocato::records;

using vocato::testing::count_peak_memory;

// Distinct names in no particular order: k * 7919 runs through every
// residue modulo 100000 for k below it.
std::string skill_name(int k) {
  std::string name = "SKILL " + std::to_string(static_cast<long>(k) * 7919 % 100000);
  name.resize(records::skill_name_length, ' ');
  return name;
}

std::string int16_bytes(int value) {
  return records::int16_text(static_cast<std::int16_t>(value));
}

// Skill records with the codes first .. first + count - 1.
std::string skill_records(int first, int count) {
  std::string bytes;
  for (int code = first; code < first + count; ++code)
    bytes += int16_bytes(code) + skill_name(code);
  return bytes;
}

void run_skill_table_builds(benchmark::State& state, bool afresh) {
  vocato::testing::Machine machine;
  vocato::testing::write_file(machine.drive_dir(0) / "BASESET", skill_records(1, 300));
  vocato::testing::write_file(machine.drive_dir('A') / "01.SKL", skill_records(301, 150));
  vocato::testing::write_file(machine.drive_dir('A') / "02.SKL", skill_records(451, 160));
  vocato::testing::write_file(machine.drive_dir('A') / "SMITH.CAT", std::string(220, ' '));
  // Room on the disk whatever the machine has, so the build always runs.
  machine.drives->set_space_override(vocato::platform::DiskSpace{1ULL << 30, 1ULL << 30});

  vocato::SessionBlock session;
  session.data_drive = "A";
  session.skill_drive = "A";
  session.display_type = vocato::display::colour;
  session.file_name = "SMITH";
  const vocato::ProgramRegistry programs;
  vocato::platform::Platform platform = machine.platform();
  vocato::SystemContext system{platform, programs};
  vocato::ProgramContext ctx(session, system);
  vocato::pick::PersonChoice person;
  const std::vector<std::string_view> catalogs{"01", "02"};

  const std::filesystem::path kept =
      machine.drive_dir('A') / vocato::platform::kept_skill_table_name;
  for (auto _ : state) {
    if (afresh) std::filesystem::remove(kept);
    vocato::pick::build_skill_table(ctx, person, catalogs);
  }

  const auto table_records = vocato::testing::read_file(machine.drive_dir('A') / "TMP.SKL").size() /
                             records::skill_record_length;
  if (table_records != vocato::records::skill_table_capacity) {
    state.SkipWithError("the table was not built in full");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(table_records));
  state.counters["table_records"] = static_cast<double>(table_records);
  count_peak_memory(state);
}
void build_skill_table(benchmark::State& state) {
  run_skill_table_builds(state, false);
}
BENCHMARK(build_skill_table)->Unit(benchmark::kMillisecond);

void build_skill_table_afresh(benchmark::State& state) {
  run_skill_table_builds(state, true);
}
BENCHMARK(build_skill_table_afresh)->Unit(benchmark::kMillisecond);

// The sort of the build alone, on the name-pass entries of a full table:
// the 20-character name and the two code bytes, in the order read.
void sort_skill_table(benchmark::State& state) {
  std::vector<std::string> read;
  for (int code = 1; code <= static_cast<int>(vocato::records::skill_table_capacity); ++code) {
    read.push_back(skill_name(code) + int16_bytes(code));
  }
  std::shuffle(read.begin(), read.end(), std::mt19937(1988));
  std::vector<std::string> entries;
  for (auto _ : state) {
    state.PauseTiming();
    entries = read;
    state.ResumeTiming();
    records::sort_table(entries);
    benchmark::DoNotOptimize(entries.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(read.size()));
  count_peak_memory(state);
}
BENCHMARK(sort_skill_table);

}  // namespace
