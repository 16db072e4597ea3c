/*
 * Checks the drive helpers at two levels. The number formatting, letter mapping and space estimate
 * are plain calculations and run from tables of cases, while listing and measuring go through a
 * program context built on a test machine with drive directories of its own. The interactive space
 * check is not exercised here.
 */
#include "pick/disk_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/test_support/program_harness.h"
#include "common/test_support/screen_text.h"

namespace vocato::pick {
namespace {

struct CountCase {
  std::uint64_t bytes;
  std::string text;
};

// Names the case in test output by its figure.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const CountCase& c, std::ostream* out) {
  *out << c.bytes;
}

class ByteCountTextTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(ByteCountTextTest, PrintsLikeTheTenPositionField) {
  EXPECT_EQ(byte_count_text(GetParam().bytes), GetParam().text);
}

// 99,999,999 takes exactly the 10 positions and needs no padding; one more digit makes 11
// characters, which brings the "%" and widens the text instead of cutting it.
INSTANTIATE_TEST_SUITE_P(Figures, ByteCountTextTest,
                         ::testing::Values(CountCase{0, "         0"}, CountCase{999, "       999"},
                                           CountCase{1000, "     1,000"},
                                           CountCase{362496, "   362,496"},
                                           CountCase{99999999, "99,999,999"},
                                           // Too wide for the field: marked with "%".
                                           CountCase{100000000, "%100,000,000"}));

TEST(DriveNumberTest, MapsLettersAToPAndEverythingElseToTheCurrentDrive) {
  EXPECT_EQ(drive_number("A"), 1);
  EXPECT_EQ(drive_number("b"), 2);
  EXPECT_EQ(drive_number("P"), 16);
  EXPECT_EQ(drive_number("Q"), 0);
  EXPECT_EQ(drive_number("1"), 0);
  EXPECT_EQ(drive_number(""), 0);
}

struct NeedCase {
  const char* label;
  std::string data_drive;
  std::string skill_drive;
  int sources;
  bool new_person;
  std::uint64_t need;
};

// Names the case in test output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const NeedCase& c, std::ostream* out) {
  *out << c.label;
}

class SkillSpaceNeededTest : public ::testing::TestWithParam<NeedCase> {};

TEST_P(SkillSpaceNeededTest, AddsThePersonAndDriveAllowances) {
  SessionBlock session;
  session.data_drive = GetParam().data_drive;
  session.skill_drive = GetParam().skill_drive;
  EXPECT_EQ(skill_space_needed(session, GetParam().sources, GetParam().new_person),
            GetParam().need);
}

// The third case shows that a new person adds nothing when the data lies on another drive: 4 *
// 2600 + 5460 = 15860. The last case collects both allowances: 2600 + 5460 + 8000 + 7000 = 23060.
INSTANTIATE_TEST_SUITE_P(
    Estimates, SkillSpaceNeededTest,
    ::testing::Values(NeedCase{"existing_two_catalogs", "A", "A", 3, false, 14260},
                      NeedCase{"new_base_set_alone", "A", "A", 1, true, 16060},
                      NeedCase{"other_skill_drive", "A", "B", 4, true, 15860},
                      // A letter outside A-P measures the current drive, 7000 more.
                      NeedCase{"skill_drive_outside_a_to_p", "A", "Z", 1, false, 15060},
                      NeedCase{"both_outside_a_to_p", "Z", "Z", 1, true, 23060}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

// The order of the members matters: the platform comes from the machine, the system refers to
// platform and programs, and the context is built last from session and system.
class DiskQueryTest : public ::testing::Test {
 protected:
  vocato::testing::Machine machine;
  platform::Platform platform = machine.platform();
  ProgramRegistry programs;
  SystemContext system{platform, programs};
  SessionBlock session;
  ProgramContext ctx{session, system};
};

TEST_F(DiskQueryTest, AnEmptyDriveListsNothing) {
  EXPECT_TRUE(list_files(ctx, "A", ".DMO").empty());
}

// The lower-case "b" must reach drive B, and SMITH.CAT must stay out because its extension
// differs. JONES is expected first although it is created last, so the names come back sorted.
TEST_F(DiskQueryTest, ListsBaseNamesOfTheExtensionIncludingDirectories) {
  vocato::testing::write_file(machine.drive_dir('B') / "SMITH.DMO", "x");
  vocato::testing::write_file(machine.drive_dir('B') / "SMITH.CAT", "x");
  std::filesystem::create_directory(machine.drive_dir('B') / "JONES.DMO");
  EXPECT_EQ(list_files(ctx, "b", ".DMO"), (std::vector<std::string>{"JONES", "SMITH"}));
}

// Removing the override lets the machine report its real drives, so a drive without figures can be
// told from drive 1, which must still show a total above zero.
TEST_F(DiskQueryTest, DiskSpaceOfAnUnknownDriveIsZero) {
  machine.drives->set_space_override(std::nullopt);
  const platform::DiskSpace none = disk_space(*machine.drives, 16);  // P: no such drive here
  EXPECT_EQ(none.total, 0u);
  EXPECT_EQ(none.available, 0u);
  EXPECT_GT(disk_space(*machine.drives, 1).total, 0u);
}

}  // namespace
}  // namespace vocato::pick
