/*
 * Builds the byte images of the skill tables and of the person LEE's files, then runs CVSKILLS on
 * them with scripted keys. Tests prepare the files and `session` first, then call `run`, which
 * tells whether the keys ran out or the program went on to CVHUB.
 */
#include "skills/catalog_fixture.h"

#include <cstdio>

#include "common/text.h"
#include "platform/test_support/scratch_directory.h"
#include "skills/cvskills.h"

namespace vocato::skills::test {

std::string skill_name(int number) {
  char name[16];
  std::snprintf(name, sizeof name, "SKILL %03d", number);
  return name;
}

std::string skill_records(const std::vector<std::pair<int, std::string>>& skills) {
  std::string bytes;
  for (const auto& [code, name] : skills) {
    // The code is stored low byte first, then the name in 20 characters: 22 bytes a record. Code
    // 32001 gives the bytes 01 7D.
    bytes += static_cast<char>(code & 0xFF);
    bytes += static_cast<char>((code >> 8) & 0xFF);
    bytes += padded(name, 20);
  }
  return bytes;
}

std::string user_records(const std::vector<std::string>& names) {
  std::vector<std::pair<int, std::string>> slots;
  // Always ten slots, coded 32001 to 32010; places without a name are blank and names beyond the
  // tenth are ignored.
  for (int k = 1; k <= 10; ++k) {
    slots.emplace_back(32000 + k, k <= static_cast<int>(names.size()) ? names[k - 1] : "");
  }
  return skill_records(slots);
}

CatalogTest::CatalogTest() : session(vocato::testing::person_chosen_session()) {
  scenario.add_start("START", "CVSKILLS");
  scenario.add("CVSKILLS", run_cvskills);
  scenario.add_recorder("CVHUB");
}

void CatalogTest::with_tables(int m, const std::vector<std::string>& user) {
  std::vector<std::pair<int, std::string>> skills;
  for (int i = 1; i <= m; ++i) skills.emplace_back(i, skill_name(i));
  // The user records follow the m catalog skills, so m = 3 gives 13 records. LEE.CAT gets the same
  // ten.
  vocato::testing::write_file(machine.drive_dir('A') / "TMP.SKL",
                              skill_records(skills) + user_records(user));
  vocato::testing::write_file(machine.drive_dir('A') / "LEE.CAT", user_records(user));
}

void CatalogTest::with_catalog_codes(std::string_view codes) {
  // The literal is split after F5 because a hex escape would take the A of ANN as another digit.
  std::string header =
      "LEE \xF5"
      "ANN\x1D\x01\x0A\xFF\xFF\x01"
      "Ann Lee";
  header.resize(45, ' ');
  // 45 bytes and three spaces put the codes at offset 48.
  header += "   " + std::string(codes);
  header.resize(512, '\0');
  vocato::testing::write_file(machine.drive_dir('A') / "LEE.DMO", header);
}

End CatalogTest::run(std::string_view keys) {
  scenario.start_session = session;
  const auto outcome = scenario.run("START", keys);
  EXPECT_TRUE(outcome.keys_ran_out || scenario.recorded_program() == "CVHUB")
      << "the catalog ended without a hand-over to the main menu";
  return outcome.keys_ran_out ? End::keys_out : End::hub;
}

std::string CatalogTest::file_on_a(std::string_view name) const {
  return vocato::testing::read_file(machine.drive_dir('A') / name);
}

}  // namespace vocato::skills::test
