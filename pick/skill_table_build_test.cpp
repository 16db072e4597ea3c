/*
 * Checks the working skill table TMP.SKL and its index SKILL.TBL, built when a person is chosen,
 * along with the disk-space check and failures during the build. The tests write source files, run
 * the program through to the hub or to an early end, and compare the results with images made by
 * skill_bytes, with_user_tail and index_bytes. Sorted distinct skills come first in the table,
 * followed by ten user slots, so the expected index positions depend on how many skills remain
 * after duplicates are dropped.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "pick/test_support/pick_fixture.h"
#include "platform/drives.h"
#include "platform/headless/key_script.h"

namespace vocato::pick::test {
namespace {

// Picks the first entry, so it means SMITH only while no listed person sorts before that name.
const std::string choose_smith = "S<Enter>";

// Four bytes an entry: the code, then the record number counted from 1, both low byte first. The
// pair 11, 1 gives 0B 00 01 00.
std::string index_bytes(const std::vector<std::pair<int, int>>& entries) {
  std::string bytes;
  for (const auto& [code, position] : entries) {
    for (const int value : {code, position}) {
      const auto raw = static_cast<std::uint16_t>(value);
      bytes += static_cast<char>(raw & 0xFF);
      bytes += static_cast<char>(raw >> 8);
    }
  }
  return bytes;
}

// Appends the ten slots with codes 32001 to 32010. Slots beyond the given names get an empty name,
// which skill_bytes turns into 20 spaces.
std::vector<Skill> with_user_tail(std::vector<Skill> skills,
                                  const std::vector<std::string>& names) {
  for (int k = 1; k <= 10; ++k) {
    skills.emplace_back(
        static_cast<std::int16_t>(32000 + k),
        k <= static_cast<int>(names.size()) ? names[static_cast<std::size_t>(k - 1)] : "");
  }
  return skills;
}

TEST_F(PickTest, TheWorkingTableAndItsIndexAreBuiltByteForByte) {
  add_base_set({{9, "WELDING"}, {10, "PLUMBING"}, {11, "BUDGETING"}});
  add_catalog("05", {{502, "BUDGETING"}});
  add_person("SMITH", header_bytes("John Smith", "05    "));
  // The slot's own code field is not used: slot k always gets 32000 + k.
  vocato::testing::write_file(on_a("SMITH.CAT"),
                              skill_bytes({{777, "MY SKILL"}}) + std::string(198, ' '));
  // With a catalog on the disk there is one more choice after the person; C goes on with the codes
  // already in the header.
  ASSERT_EQ(run(choose_smith + "C"), End::hub) << dump();

  // BUDGETING is kept once: the last of the equal names after the sort is
  // the base set's.
  EXPECT_EQ(vocato::testing::read_file(on_a("TMP.SKL")),
            skill_bytes(with_user_tail({{11, "BUDGETING"}, {10, "PLUMBING"}, {9, "WELDING"}},
                                       {"MY SKILL"})));
  // Ordered by the decimal text: " 10" " 11" " 32001" ... " 32010" " 9".
  std::vector<std::pair<int, int>> index{{10, 2}, {11, 1}};
  // Three distinct skills take records 1 to 3, so slot k is record 3 + k.
  for (int k = 1; k <= 10; ++k) index.emplace_back(32000 + k, 3 + k);
  index.emplace_back(9, 3);
  EXPECT_EQ(vocato::testing::read_file(on_a("SKILL.TBL")), index_bytes(index));
  // The build writes the header again, and with the same codes it must come out unchanged.
  EXPECT_EQ(vocato::testing::read_file(on_a("SMITH.DMO")), header_bytes("John Smith", "05    "));
}

TEST_F(PickTest, ANewPersonGetsTheBaseSetAndTenFreeUserSkills) {
  add_base_set({{9, "ZOOLOGY"}, {10, "ACTING"}});
  // On an empty disk "New File" is the only entry, so Enter picks it; the person's name and the
  // file name follow.
  ASSERT_EQ(run("S<Enter>Ann Lee<Enter>annlee<Enter>"), End::hub) << dump();
  EXPECT_EQ(vocato::testing::read_file(on_a("TMP.SKL")),
            skill_bytes(with_user_tail({{10, "ACTING"}, {9, "ZOOLOGY"}}, {})));
  std::vector<std::pair<int, int>> index{{10, 1}};
  // Two skills precede the slots here. Code 9 still comes last in the index, because its text
  // sorts after those beginning with 1 and 3.
  for (int k = 1; k <= 10; ++k) index.emplace_back(32000 + k, 2 + k);
  index.emplace_back(9, 2);
  EXPECT_EQ(vocato::testing::read_file(on_a("SKILL.TBL")), index_bytes(index));
}

TEST_F(PickTest, TheWorkingMessageIsBrightWhite) {
  add_base_set({{1, "TYPING"}});
  add_person("SMITH", header_bytes("John Smith"));
  // The hub stub draws nothing, so the last screen of the build can still be read after the run.
  ASSERT_EQ(run(choose_smith), End::hub) << dump();
  EXPECT_EQ(text(23, 34, 46), "...working...");
  EXPECT_EQ(colours(23, 34), "15/0");
  EXPECT_EQ(text(15, 15, 64), "Please be patient....Preparing your skill catalog.");
}

TEST_F(PickTest, GarbageFilesAreReadWithinTheirRecords) {
  add_base_set({{9, "WELDING"}});
  // A catalog of odd length with a NUL name in its second record, a user
  // catalog of one slot and a code. (A .DMO shorter than its record is not
  // opened at all: it is reported as damaged.)
  std::string header = header_bytes("Bo Ek");
  vocato::testing::write_file(on_a("SMITH.DMO"), header);
  // Slot 1 is complete and slot 2 has only its two code bytes. Slots 2 to 10 must come out as
  // free.
  vocato::testing::write_file(on_a("SMITH.CAT"),
                              skill_bytes({{1, "OWN SKILL"}}) + std::string("\x02\x00", 2));
  // The record of NUL bytes ends the reading, so neither the third record nor the three odd bytes
  // reach the table.
  vocato::testing::write_file(on_a("05.SKL"), skill_bytes({{501, "ACCOUNTING"}}) +
                                                  std::string(22, '\0') +
                                                  skill_bytes({{503, "NEVER READ"}}) + "xyz");
  // The keys after the person's choice mark catalog 05, which the header did not carry before.
  ASSERT_EQ(run(choose_smith + "S <Enter>"), End::hub) << dump();

  EXPECT_EQ(hub_session->person_name, "Bo Ek ");
  EXPECT_EQ(vocato::testing::read_file(on_a("TMP.SKL")),
            skill_bytes(with_user_tail({{501, "ACCOUNTING"}, {9, "WELDING"}}, {"OWN SKILL"})));
  // Offset 48 is where the catalog codes start; the other bytes of the header must be untouched.
  header.replace(48, 6, "05    ");
  EXPECT_EQ(vocato::testing::read_file(on_a("SMITH.DMO")), header);
}

TEST_F(PickTest, ACatalogThatCannotBeReadIsLeftOut) {
  add_base_set({{9, "WELDING"}});
  add_catalog("01", {{100, "FILING"}});
  // A directory in place of the catalog makes its open fail. The x in the script answers the
  // prompt, after which that source is skipped and the build goes on.
  std::filesystem::create_directory(on_a("02.SKL"));
  add_person("SMITH", header_bytes("John Smith", "0102  "));
  ASSERT_EQ(run(choose_smith + "Cx"), End::hub) << dump();
  EXPECT_EQ(vocato::testing::read_file(on_a("TMP.SKL")),
            skill_bytes(with_user_tail({{100, "FILING"}, {9, "WELDING"}}, {})));
  // The code of the unreadable catalog stays in the header, so only this build goes without it.
  EXPECT_EQ(vocato::testing::read_file(on_a("SMITH.DMO")), header_bytes("John Smith", "0102  "));
}

TEST_F(PickTest, TheTableKeepsTheFirstSixHundredSkillsRead) {
  std::vector<Skill> many;
  for (int k = 1; k <= 700; ++k) {
    char name[16];
    // Four digits make name order equal to code order, so the record at each position can be
    // predicted.
    std::snprintf(name, sizeof name, "S%04d", k);
    many.emplace_back(static_cast<std::int16_t>(k), name);
  }
  add_base_set(many);
  add_person("SMITH", header_bytes("John Smith"));
  ASSERT_EQ(run(choose_smith), End::hub) << dump();
  const std::string table = vocato::testing::read_file(on_a("TMP.SKL"));
  ASSERT_EQ(table.size(), 610u * 22);
  // Record 600, at byte 599 * 22, is the last skill kept. The next one is user slot 1, so skills
  // 601 to 700 were dropped without reducing the ten slots.
  EXPECT_EQ(table.substr(std::size_t{599} * 22, 22), skill_bytes({{600, "S0600"}}));
  EXPECT_EQ(table.substr(std::size_t{600} * 22, 22), skill_bytes({{32001, ""}}));
  EXPECT_EQ(vocato::testing::read_file(on_a("SKILL.TBL")).size(), 610u * 4);
}

struct SpaceCase {
  const char* label;
  bool new_person;
  int catalogs;  // marked catalogs of the existing person
  std::uint64_t available;
  // As shown on the screen: with thousands separators, right-aligned in ten columns.
  std::string available_text;
  bool enough;
};

// Names the case in test output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const SpaceCase& c, std::ostream* out) {
  *out << c.label;
}

class SkillSpaceTest : public PickTest, public ::testing::WithParamInterface<SpaceCase> {};

// Fixes the space on the disk and checks both sides of the limit. Too little space must end the
// run with status 1 and without working files.
TEST_P(SkillSpaceTest, TheBuildNeedsMoreThanTheEstimate) {
  const SpaceCase& c = GetParam();
  add_base_set({{1, "TYPING"}});
  add_catalog("01", {{100, "FILING"}});
  add_catalog("02", {{200, "FARMING"}});
  add_person("SMITH", header_bytes("John Smith", c.catalogs == 2 ? "0102  " : "      "));
  machine.drives->set_space_override(platform::DiskSpace{1234567, c.available});
  // For a new person, Down passes SMITH to reach "New File". Both scripts end in C because the two
  // catalogs on the disk bring up the catalog choice.
  const std::string keys =
      c.new_person ? "S<Down><Enter>Ann Lee<Enter>annlee<Enter>C" : choose_smith + "C";
  // A key for the capacity message, which stays until one is pressed.
  const End end = run(keys + "k");

  EXPECT_EQ(text(2, 26, 50), "Checking your Disk Space.") << dump();
  EXPECT_EQ(text(5, 20, 53), "Total Disk Space      :  1,234,567");
  EXPECT_EQ(colours(5, 44), emphasis);
  EXPECT_EQ(text(7, 20, 53), "Available Disk Space  : " + c.available_text);
  if (c.enough) {
    EXPECT_EQ(end, End::hub);
    EXPECT_TRUE(std::filesystem::exists(on_a("TMP.SKL")));
    return;
  }
  EXPECT_EQ(end, End::run_ended);
  EXPECT_EQ(status, 1);
  // Counts parsed keys, where "<Enter>" is one, plus the single key for the capacity message.
  EXPECT_EQ(machine.keys_read(), platform::parse_key_script(keys).size() + 1);
  EXPECT_EQ(text(10, 17, 63), "Your diskette has reached its maximum capacity.");
  EXPECT_EQ(colours(10, 17), emphasis);
  EXPECT_EQ(text(11, 20, 61), "You will need to begin a new diskette now.");
  // The "Please be patient" line stood on this row and must be gone.
  EXPECT_EQ(text(15, 1, 77), std::string(77, ' '));
  EXPECT_FALSE(std::filesystem::exists(on_a("TMP.SKL")));
  EXPECT_FALSE(std::filesystem::exists(on_a("SKILL.TBL")));
  // The new copies are added before the space is checked, so ending the run there has to remove
  // them. Their names start with a dot, as in "A/.TMP.SKL.new".
  for (const std::string& file : all_files()) {
    EXPECT_EQ(file.find("/."), std::string::npos) << file << ": a new copy left behind";
  }
}

TEST_F(PickTest, ABuildThatFailsLeavesNoHalfOfTheWorkingFiles) {
  add_base_set({{1, "TYPING"}});
  add_person("SMITH", header_bytes("John Smith"));
  // The index cannot be written: a full disk ends the run after a key.
  machine.faults.fail(platform::Operation::write, "SKILL.TBL", platform::error_number::disk_full);
  EXPECT_EQ(run(choose_smith + "k"), End::run_ended);
  EXPECT_EQ(status, 1);
  EXPECT_NE(dump().find("*** Disk Full error ***"), std::string::npos) << dump();
  // Both files are put in place by one commit, so a failure in the index must hold back the table
  // as well.
  EXPECT_FALSE(std::filesystem::exists(on_a("TMP.SKL")));
  EXPECT_FALSE(std::filesystem::exists(on_a(".TMP.SKL.new")));
  EXPECT_FALSE(std::filesystem::exists(on_a(".SKILL.TBL.new")));
}

// The cases come in pairs: available space equal to the estimate stops the build, and one byte
// more lets it go on. The estimate is 9,060 for the base set alone, 5,200 more with two catalogs
// (14,260), and 7,000 more for a new person (16,060).
INSTANTIATE_TEST_SUITE_P(
    Estimates, SkillSpaceTest,
    ::testing::Values(
        SpaceCase{"existing_exactly_enough_stops", false, 0, 9060, "     9,060", false},
        SpaceCase{"existing_one_more_goes_on", false, 0, 9061, "     9,061", true},
        SpaceCase{"existing_two_catalogs_stops", false, 2, 14260, "    14,260", false},
        SpaceCase{"existing_two_catalogs_goes_on", false, 2, 14261, "    14,261", true},
        SpaceCase{"new_person_stops", true, 0, 16060, "    16,060", false},
        SpaceCase{"new_person_goes_on", true, 0, 16061, "    16,061", true}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

}  // namespace
}  // namespace vocato::pick::test
