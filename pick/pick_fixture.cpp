/*
 * Runs the pick program between two stubs on a test machine and builds the byte images of its
 * files. run registers the programs and starts CVSETUP; stub_setup fills the session and hands
 * over to CVPICK, and if that reaches CVHUB, stub_hub copies the session out through hub_capture.
 * The helpers that write files must be called before run, which reads them from the machine's
 * drives.
 */
#include "pick/pick_fixture.h"

#include "common/run_control.h"
#include "pick/cvpick.h"
#include "platform/headless/scripted_keys.h"

namespace vocato::pick::test {

namespace {

// The stubs are plain functions without access to the fixture, so run points this at its
// hub_session and resets it to null on both of its returns.
std::optional<SessionBlock>* hub_capture = nullptr;

void stub_setup(SessionBlock& session, SystemContext& /*system*/) {
  session.data_drive = "A";
  session.skill_drive = "A";
  session.display_type = display::colour;
  throw HandOver{"CVPICK"};
}

void stub_hub(SessionBlock& session, SystemContext& /*system*/) {
  if (hub_capture != nullptr) *hub_capture = session;
}

}  // namespace

// Each skill takes 22 bytes: the code with its low byte first, then the name padded or cut to 20.
// Code 32001 (0x7D01) becomes 01 7D.
std::string skill_bytes(const std::vector<Skill>& skills) {
  std::string bytes;
  for (const auto& [code, name] : skills) {
    const auto raw = static_cast<std::uint16_t>(code);
    bytes += static_cast<char>(raw & 0xFF);
    bytes += static_cast<char>(raw >> 8);
    std::string padded = name;
    padded.resize(20, ' ');
    bytes += padded;
  }
  return bytes;
}

// Fourteen fixed bytes, the 31-byte name and three spaces put the catalog codes at offset 48.
// Spaces follow up to 198 and NUL bytes up to 512.
std::string header_bytes(std::string_view name, std::string_view catalog_codes) {
  std::string name_field(name);
  name_field.resize(31, ' ');
  std::string bytes{'S', 'M', 'I', 'T', '\x45', 'J', 'O', 'H', '\x30', '\x01'};
  bytes += std::string{'\x0A', '\xFF', '\xFF', '\x01'};
  bytes += name_field + "   " + std::string(catalog_codes);
  bytes.resize(198, ' ');
  bytes.resize(512, '\0');
  return bytes;
}

End PickTest::run(std::string_view keys) {
  machine.type(keys);
  ProgramRegistry programs;
  programs.add("CVSETUP", stub_setup);
  programs.add("CVPICK", run_cvpick);
  programs.add("CVHUB", stub_hub);
  platform::Platform platform = machine.platform();
  SystemContext system{platform, programs};
  hub_session.reset();
  hub_capture = &hub_session;
  // Running out of keys is an ordinary result. status is then not assigned and keeps its earlier
  // value.
  try {
    status = run_system(system, "CVSETUP");
  } catch (const platform::KeysExhausted&) {
    hub_capture = nullptr;
    return End::keys_out;
  }
  hub_capture = nullptr;
  return hub_session ? End::hub : End::run_ended;
}

void PickTest::add_person(std::string_view file_name, std::string_view header) {
  vocato::testing::write_file(on_a(std::string(file_name) + ".DMO"), header);
  // 220 spaces are ten free slots of 22 bytes.
  vocato::testing::write_file(on_a(std::string(file_name) + ".CAT"), std::string(220, ' '));
}

void PickTest::add_base_set(const std::vector<Skill>& skills) {
  vocato::testing::write_file(on_system("BASESET"), skill_bytes(skills));
}

void PickTest::add_catalog(std::string_view code, const std::vector<Skill>& skills) {
  vocato::testing::write_file(on_a(std::string(code) + ".SKL"), skill_bytes(skills));
}

// Paths are relative to the machine's home, as in "A/LEE.DMO"; directories are left out.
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
