/*
 * Prepares the files and the session that a CVPICK run starts from, runs the chain from CVSETUP
 * and reports how it ended. The two byte builders return file contents as strings, and the add_
 * methods write files into the fixture's machine, so a test adds its files before it calls run().
 * Afterwards the run's status and the session received by CVHUB stay in the fixture for the test
 * to examine.
 */
#include "pick/test_support/pick_fixture.h"

#include "pick/cvpick.h"

namespace vocato::pick::test {

std::string skill_bytes(const std::vector<Skill>& skills) {
  std::string bytes;
  for (const auto& [code, name] : skills) {
    const auto raw = static_cast<std::uint16_t>(code);
    // Low byte first: code 258 (0x0102) becomes 02 01, and -2 (0xFFFE) becomes FE FF.
    bytes += static_cast<char>(raw & 0xFF);
    bytes += static_cast<char>(raw >> 8);
    std::string padded = name;
    // resize() also cuts, so a name longer than 20 characters loses its tail and the record stays
    // 22 bytes long.
    padded.resize(20, ' ');
    bytes += padded;
  }
  return bytes;
}

std::string header_bytes(std::string_view name, std::string_view catalog_codes) {
  std::string name_field(name);
  name_field.resize(31, ' ');
  std::string bytes{'S', 'M', 'I', 'T', '\x45', 'J', 'O', 'H', '\x30', '\x01'};
  bytes += std::string{'\x0A', '\xFF', '\xFF', '\x01'};
  bytes += name_field + "   " + std::string(catalog_codes);
  // The order of the two fills matters. The codes start at byte 48 (14 + 31 + 3), so six of them
  // end at 54; spaces then fill 54 to 197 and NULs fill 198 to 511.
  bytes.resize(198, ' ');
  bytes.resize(512, '\0');
  return bytes;
}

PickTest::PickTest() {
  scenario.start_session.data_drive = "A";
  scenario.start_session.skill_drive = "A";
  scenario.start_session.display_type = display::colour;
  scenario.add_start("CVSETUP", "CVPICK");
  scenario.add("CVPICK", run_cvpick);
  scenario.add_recorder("CVHUB");
}

End PickTest::run(std::string_view keys) {
  const vocato::testing::RunOutcome outcome = scenario.run("CVSETUP", keys);
  status = outcome.status;
  hub_session = scenario.received("CVHUB");
  // Tested first, so a run that used up its keys counts as keys_out even when CVHUB has received a
  // session.
  if (outcome.keys_ran_out) return End::keys_out;
  return hub_session ? End::hub : End::run_ended;
}

void PickTest::add_person(std::string_view file_name, std::string_view header) {
  vocato::testing::write_file(on_a(std::string(file_name) + ".DMO"), header);
  vocato::testing::write_file(on_a(std::string(file_name) + ".CAT"), std::string(220, ' '));
}

void PickTest::add_base_set(const std::vector<Skill>& skills) {
  vocato::testing::write_file(on_system("BASESET"), skill_bytes(skills));
}

void PickTest::add_catalog(std::string_view code, const std::vector<Skill>& skills) {
  vocato::testing::write_file(on_a(std::string(code) + ".SKL"), skill_bytes(skills));
}

std::set<std::string> PickTest::all_files() const {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(machine.home())) {
    if (entry.is_regular_file()) {
      files.insert(std::filesystem::relative(entry.path(), machine.home()).string());
    }
  }
  return files;
}

}  // namespace vocato::pick::test
