/*
 * Builds the files and the scenario that the catalog tests run on. The test files are laid down on
 * drive A of a test machine, and run then starts the catalog program, with a recorder standing in
 * for the main menu to catch the hand-over. Expected file contents come from the same user_records
 * that writes LEE.CAT, so tests compare whole files byte for byte.
 */
#include "skills/test_support/catalog_fixture.h"

#include <cstdio>

#include "platform/test_support/scratch_directory.h"
#include "records/catalog_slot.h"
#include "records/header_record.h"
#include "records/skill_record.h"
#include "records/test_support/person_file_builder.h"
#include "skills/cvskills.h"

namespace vocato::skills::test {

std::string skill_name(int number) {
  char name[24];  // room for any int, so the name is never cut
  // Zero-padding to three digits keeps alphabetical order the same as number order up to 999, as a
  // sorted table needs.
  std::snprintf(name, sizeof name, "SKILL %03d", number);
  return name;
}

std::string user_records(const std::vector<std::string>& names) {
  std::string bytes;
  for (int k = 1; k <= records::user_catalog_size; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    // Slots beyond the given names are written blank but keep their own code, so the result has
    // all ten records; names after the tenth are ignored.
    const records::SkillRecord slot(records::user_skill_code(k), i < names.size() ? names[i] : "");
    bytes.append(slot.bytes().begin(), slot.bytes().end());
  }
  return bytes;
}

CatalogTest::CatalogTest() : session(vocato::testing::person_chosen_session()) {
  scenario.add_start("START", "CVSKILLS");
  scenario.add("CVSKILLS", run_cvskills);
  scenario.add_recorder("CVHUB");
}

void CatalogTest::with_tables(int m, const std::vector<std::string>& user) {
  std::vector<records::test::NamedSkill> skills;
  for (int i = 1; i <= m; ++i) skills.emplace_back(static_cast<std::int16_t>(i), skill_name(i));
  // The user names go into both files, so a test starts with the table and the catalog in
  // agreement.
  records::test::write_working_skill_table(machine.drive_dir('A'), skills, user);
  vocato::testing::write_file(machine.drive_dir('A') / "LEE.CAT", user_records(user));
}

void CatalogTest::with_catalog_codes(std::string_view codes) {
  auto header = records::HeaderRecord::for_new_person(records::person_code_from("LEE \xF5"
                                                                                "ANN\x1D\x01"),
                                                      "Ann Lee");
  for (int g = 1; g <= records::HeaderRecord::catalog_codes.count; ++g) {
    // Group g takes characters 2(g - 1) and the one after it: "0512  " gives 05, 12 and a blank
    // group. A shorter string can make substr throw.
    header.set_catalog_code(g, codes.substr(2 * static_cast<std::size_t>(g - 1), 2));
  }
  vocato::testing::write_file(machine.drive_dir('A') / "LEE.DMO",
                              {reinterpret_cast<const char*>(header.bytes().data()), header.size});
}

End CatalogTest::run(std::string_view keys) {
  // Copied at each run, so changes a test makes to session, such as the paper setting, take effect
  // if made before the call.
  scenario.start_session = session;
  const auto outcome = scenario.run("START", keys);
  // Any other ending, such as a hand-over to a different program, is reported as a failure here.
  EXPECT_TRUE(outcome.keys_ran_out || scenario.recorded_program() == "CVHUB")
      << "the catalog ended without a hand-over to the main menu";
  return outcome.keys_ran_out ? End::keys_out : End::hub;
}

std::string CatalogTest::file_on_a(std::string_view name) const {
  return vocato::testing::read_file(machine.drive_dir('A') / name);
}

}  // namespace vocato::skills::test
