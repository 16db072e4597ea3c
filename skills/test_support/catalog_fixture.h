#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/program.h"
#include "common/test_support/program_harness.h"
#include "common/test_support/program_scenario.h"
#include "common/test_support/screen_text.h"

namespace vocato::skills::test {

// "SKILL 001", "SKILL 002" ...: names that sort in the order of their numbers.
std::string skill_name(int number);
// The ten user-catalog records as the .CAT and the tail of TMP.SKL hold
// them: the codes 32001-32010, `names` first and blanks after them.
std::string user_records(const std::vector<std::string>& names);

// How a run of CVSKILLS ended: handed over to the main menu, or waiting for
// a key when the keys ran out.
enum class End { hub, keys_out };

// The skills catalog on a test machine, entered with the session the person
// selection hands on (LEE, "Ann Lee ", drive A).
class CatalogTest : public ::testing::Test {
 protected:
  CatalogTest();

  // TMP.SKL with the catalog skills 1..m and the user catalog after them,
  // and the person's .CAT holding the same user catalog.
  void with_tables(int m, const std::vector<std::string>& user = {});
  // The person's header with three catalog code groups ("0512  ").
  void with_catalog_codes(std::string_view codes);
  // Runs CVSKILLS from its start with `session`.
  End run(std::string_view keys);

  std::string file_on_a(std::string_view name) const;
  std::string text(int row, int first, int last) const {
    return vocato::testing::text_at(machine.screen, row, first, last);
  }
  // The `length` characters from (row, col).
  std::string text_from(int row, int col, std::size_t length) const {
    return text(row, col, col + static_cast<int>(length) - 1);
  }
  std::string colours(int row, int col) const {
    return vocato::testing::colours_at(machine.screen, row, col);
  }
  std::string dump() const { return vocato::testing::screen_dump(machine.screen); }

  vocato::testing::Machine machine;
  vocato::testing::ProgramScenario scenario{machine};
  SessionBlock session;
};

inline const std::string bar = "14/4";
inline const std::string normal = "2/0";

}  // namespace vocato::skills::test
