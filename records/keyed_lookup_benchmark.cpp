// The keyed searches every skill and history screen waits on, over files of
// the sizes the programs make: a full working skill table (600 sorted skills
// and the ten user-catalog slots) with its index, and a person's index of
// 207 entries. Each lookup reads its records from the file, as the programs do.
#include <benchmark/benchmark.h>

#include "platform/test_support/peak_memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "records/catalog_slot.h"
#include "records/index_entry.h"
#include "records/index_sort.h"
#include "records/keyed_lookup.h"
#include "records/record_types.h"
#include "records/skill_files.h"
#include "records/skill_record.h"
#include "records/test_support/test_drive.h"

namespace {

namespace records = vocato::records;
using records::IndexEntry;
using records::RecordKey;
using vocato::platform::OpenMode;
using vocato::platform::RecordFile;

constexpr long sorted_skills = 600;
constexpr long person_index_entries = 207;

// Peak resident set of the process so far: the files are read record by
// record, so this stays flat whatever the file sizes.
using vocato::testing::count_peak_memory;

// Distinct names in no particular order: k * 7919 runs through every
// residue modulo 100000 for k below it.
std::string skill_name(long k) {
  char name[21];
  std::snprintf(name, sizeof name, "SKILL %05ld", k * 7919 % 100000);
  return name;
}

// TMP.SKL and SKILL.TBL as the skill-table build leaves them.
class SkillFiles {
 public:
  SkillFiles() {
    std::vector<records::SkillRecord> skills;
    for (long k = 1; k <= sorted_skills; ++k) {
      skills.emplace_back(static_cast<std::int16_t>(k), skill_name(k));
    }
    std::sort(skills.begin(), skills.end(),
              [](const auto& a, const auto& b) { return a.name() < b.name(); });
    for (int slot = 1; slot <= records::user_catalog_size; ++slot) {
      skills.emplace_back(records::user_skill_code(slot), "MY SKILL " + std::to_string(slot));
    }
    table_ = drive_.drives().open("B:TMP.SKL", records::skill_record_length, OpenMode::output);
    std::vector<std::pair<std::string, std::int16_t>> by_code;
    for (std::size_t i = 0; i < skills.size(); ++i) {
      const auto position = static_cast<std::int16_t>(i + 1);
      skills[i].write_to(table_, position);
      names_.push_back(skills[i].name());
      codes_.push_back(skills[i].code());
      by_code.emplace_back(records::skill_code_text(skills[i].code()), position);
    }
    std::sort(by_code.begin(), by_code.end());
    index_ =
        drive_.drives().open("B:SKILL.TBL", records::skill_index_record_length, OpenMode::output);
    long at = 0;
    for (const auto& [text, position] : by_code) {
      records::SkillIndexEntry(codes_[static_cast<std::size_t>(position - 1)], position)
          .write_to(index_, ++at);
    }
  }

  const RecordFile& table() const { return table_; }
  const RecordFile& index() const { return index_; }
  const std::vector<std::string>& names() const { return names_; }
  const std::vector<std::int16_t>& codes() const { return codes_; }

 private:
  records::testing::TestDrive drive_;
  RecordFile table_;
  RecordFile index_;
  std::vector<std::string> names_;
  std::vector<std::int16_t> codes_;
};

const SkillFiles& skill_files() {
  static const SkillFiles files;
  return files;
}

// The skill names of the sorted part and of the user-catalog tail, in turn.
void find_skill_by_name(benchmark::State& state) {
  const SkillFiles& files = skill_files();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(records::find_key(files.table(), sorted_skills, files.names()[next]));
    next = (next + 1) % files.names().size();
  }
  state.SetItemsProcessed(state.iterations());
  count_peak_memory(state);
}
BENCHMARK(find_skill_by_name);

// A name that is not there costs the whole halving search and the tail.
void find_missing_skill_name(benchmark::State& state) {
  const SkillFiles& files = skill_files();
  for (auto _ : state) {
    benchmark::DoNotOptimize(records::find_key(files.table(), sorted_skills, "NOT A SKILL"));
  }
  state.SetItemsProcessed(state.iterations());
  count_peak_memory(state);
}
BENCHMARK(find_missing_skill_name);

void find_skill_by_code(benchmark::State& state) {
  const SkillFiles& files = skill_files();
  const long entries = files.index().record_count();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(records::find_key(files.index(), entries, files.codes()[next]));
    next = (next + 1) % files.codes().size();
  }
  state.SetItemsProcessed(state.iterations());
  count_peak_memory(state);
}
BENCHMARK(find_skill_by_code);

const records::PersonCode person = records::person_code_from("LEE A");

// A person's history: the present position, then records of five more
// types with rising sort values, 207 entries in all.
std::vector<IndexEntry> person_entries() {
  const std::uint8_t types[] = {
      records::record_type::present_position, records::record_type::concurrent_position,
      records::record_type::past_position,    records::record_type::additional_position,
      records::record_type::ranked_skill,     70};
  std::vector<IndexEntry> entries;
  for (long k = 0; k < person_index_entries; ++k) {
    const std::uint8_t type = types[k % 6];
    const auto sort = static_cast<std::uint8_t>(k / 6);
    entries.emplace_back(RecordKey(person, type, {0, sort}, 1), static_cast<std::int16_t>(k + 1));
  }
  std::sort(entries.begin(), entries.end(),
            [](const IndexEntry& a, const IndexEntry& b) { return a.key() < b.key(); });
  return entries;
}

class PersonIndex {
 public:
  explicit PersonIndex(const std::vector<IndexEntry>& entries) {
    oky_ = drive_.drives().open("B:LEE.OKY", IndexEntry::size, OpenMode::output);
    write(entries);
  }
  void write(const std::vector<IndexEntry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i)
      entries[i].write_to(oky_, static_cast<long>(i + 1));
  }
  RecordFile& oky() { return oky_; }

 private:
  records::testing::TestDrive drive_;
  RecordFile oky_;
};

void find_person_record_by_key(benchmark::State& state) {
  const std::vector<IndexEntry> entries = person_entries();
  PersonIndex index(entries);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        records::find_key(index.oky(), person_index_entries, entries[next].key()));
    next = (next + 1) % entries.size();
  }
  state.SetItemsProcessed(state.iterations());
  count_peak_memory(state);
}
BENCHMARK(find_person_record_by_key);

// Every record of every type, the way a section's screen lists them: one
// find_first and a find_next per record; items are the entries handed out.
void walk_person_index(benchmark::State& state) {
  PersonIndex index(person_entries());
  const std::uint8_t types[] = {20, 30, 40, 45, 51, 70};
  long found = 0;
  for (auto _ : state) {
    for (const std::uint8_t type : types) {
      auto hit = records::find_first(index.oky(), person_index_entries, person, type);
      while (hit.found()) {
        ++found;
        hit = records::find_next(index.oky(), person_index_entries, person, type, hit.position);
      }
    }
  }
  state.SetItemsProcessed(found);
  count_peak_memory(state);
}
BENCHMARK(walk_person_index);

// The index after entries were added at its end in no order: each run
// writes the shuffled entries back (untimed) and sorts them.
void sort_person_index(benchmark::State& state) {
  std::vector<IndexEntry> shuffled = person_entries();
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(1988));
  PersonIndex index(shuffled);
  for (auto _ : state) {
    state.PauseTiming();
    index.write(shuffled);
    state.ResumeTiming();
    records::sort_index(index.oky(), person_index_entries);
  }
  state.SetItemsProcessed(state.iterations() * person_index_entries);
  count_peak_memory(state);
}
BENCHMARK(sort_person_index);

}  // namespace
