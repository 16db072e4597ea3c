#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/program.h"
#include "common/test_support/program_harness.h"
#include "common/test_support/program_scenario.h"
#include "common/test_support/screen_text.h"

namespace vocato::pick::test {

using Skill = std::pair<std::int16_t, std::string>;

// 22-byte skill records: code little-endian, name padded to 20.
std::string skill_bytes(const std::vector<Skill>& skills);
// A 512-byte header of an existing person: a person code, the saved key
// tail, the name padded to 31, three spaces, the catalog codes, spaces to
// byte 198 and NULs after.
std::string header_bytes(std::string_view name, std::string_view catalog_codes = "      ");

// How a run of CVPICK ended.
enum class End { hub, run_ended, keys_out };

// A machine with CVPICK between a stub CVSETUP (data and skill drive A,
// colour display) and a stub CVHUB that records the session it receives.
class PickTest : public ::testing::Test {
 protected:
  PickTest();
  End run(std::string_view keys);

  std::filesystem::path on_a(std::string_view file) const { return machine.drive_dir('A') / file; }
  std::filesystem::path on_system(std::string_view file) const {
    return machine.drive_dir(0) / file;
  }
  void add_person(std::string_view file_name, std::string_view header);
  void add_base_set(const std::vector<Skill>& skills);
  void add_catalog(std::string_view code, const std::vector<Skill>& skills);
  // Every file under the machine's home, as paths relative to it.
  std::set<std::string> all_files() const;

  std::string row(int r) const { return vocato::testing::row_text(machine.screen, r); }
  std::string text(int r, int first, int last) const {
    return vocato::testing::text_at(machine.screen, r, first, last);
  }
  // The `length` characters from (r, c).
  std::string text_from(int r, int c, std::size_t length) const {
    return text(r, c, c + static_cast<int>(length) - 1);
  }
  std::string colours(int r, int c) const {
    return vocato::testing::colours_at(machine.screen, r, c);
  }
  std::string dump() const { return vocato::testing::screen_dump(machine.screen); }

  vocato::testing::Machine machine;
  vocato::testing::ProgramScenario scenario{machine};
  std::optional<SessionBlock> hub_session;
  int status = -1;
};

inline const std::string bar = "14/4";
inline const std::string emphasis = "14/0";
inline const std::string normal = "2/0";

}  // namespace vocato::pick::test
