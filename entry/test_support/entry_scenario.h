#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/test_support/program_harness.h"
#include "common/test_support/program_scenario.h"
#include "records/history_record.h"
#include "records/record_key.h"

namespace vocato::entry::testing {

// CVENTRY on a test machine, handed over to from a stub main menu and
// handing back to a recording one: the shipped forms, sample pages and
// help on the program disk, and the person LEE ("Ann Lee") on drive A as
// the person choice leaves a new person, with the fixtures' working skill
// table of sample_skills() (single sheets, colour).
class EntryScenario {
 public:
  EntryScenario();

  // Runs CVENTRY with the keys from its first screen.
  vocato::testing::RunOutcome run(const std::string& keys);
  bool handed_back() const { return scenario_.recorded_program() == "CVHUB"; }

  const records::PersonCode& person() const { return person_; }
  // Stores the records as the person's history: the .OMN in this order,
  // the .OKY sorted by key.
  void store_history(const std::vector<records::HistoryRecord>& records) const;
  records::HistoryRecord record(std::uint8_t type, std::int16_t sort_value,
                                std::uint8_t part) const;

  std::filesystem::path on_a(const std::string& name) const {
    return machine.drive_dir('A') / name;
  }
  std::filesystem::path on_system(const std::string& name) const {
    return machine.drive_dir(0) / name;
  }
  std::string bytes_of(const std::filesystem::path& path) const;
  // The .OMN's records and the .OKY's keys with their record numbers.
  std::vector<records::HistoryRecord> history() const;
  std::vector<std::pair<records::RecordKey, int>> index() const;
  // The screen as it stood at each wait for a key, as text.
  const std::vector<std::string>& screens() const { return seen_; }
  // Whether any wait showed `text`.
  bool showed(const std::string& text) const;

  vocato::testing::Machine machine;

 private:
  vocato::testing::ProgramScenario scenario_{machine};
  records::PersonCode person_;
  std::vector<std::string> seen_;
};

// Keys that choose item `item` (from 1) of a menu without hot letters
// whose bar starts on item 1.
std::string menu_item(int item);

}  // namespace vocato::entry::testing
