#include "hub/cvhub.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/run_control.h"
#include "common/test_support/program_harness.h"
#include "common/test_support/screen_text.h"

namespace vocato::hub {
namespace {

using testing::Machine;
using testing::row_text;
using testing::screen_dump;
using testing::text_at;
namespace fs = std::filesystem;

// The session the hub is entered with, and what the stubs saw.
SessionBlock start_session;
SessionBlock last_seen;
std::string last_program;

void stub_start(SessionBlock& session, SystemContext& /*system*/) {
  session = start_session;
  throw HandOver{"CVHUB"};
}

template <const char* Name>
void stub_program(SessionBlock& session, SystemContext& /*system*/) {
  last_seen = session;
  last_program = Name;
}

constexpr char setup_name[] = "CVSETUP";
constexpr char skills_name[] = "CVSKILLS";

// HELP.DOC with record n reading "REC n" so pages can be recognised.
std::string numbered_help_file(int records) {
  std::string bytes;
  for (int n = 1; n <= records; ++n) {
    std::string line = "REC " + std::to_string(n);
    line.resize(78, ' ');
    bytes += line;
  }
  return bytes;
}

class HubTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_session = SessionBlock{};
    start_session.data_drive = "A";
    start_session.skill_drive = "A";
    start_session.display_type = 2;
    start_session.file_name = "LEE";
    start_session.person_name = "Ann Lee ";
    last_seen = SessionBlock{};
    last_program.clear();
    programs.add("START", stub_start);
    programs.add("CVHUB", run_cvhub);
    testing::write_file(machine.drive_dir(0) / "HELP.DOC", numbered_help_file(140));
    for (const char* ext : {"DMO", "OKY", "CAT"}) {
      testing::write_file(machine.drive_dir('A') / (std::string("LEE.") + ext), "x");
    }
    testing::write_file(machine.drive_dir('A') / "TMP.SKL", "t");
    testing::write_file(machine.drive_dir('A') / "SKILL.TBL", "s");
  }

  void with_history() {
    testing::write_file(machine.drive_dir('A') / "LEE.OMN", std::string(128, 'h'));
  }

  // Runs from the start; returns the exit status, or -1 when the keys ran out.
  int run(std::string_view keys) {
    machine.type(keys);
    auto platform = machine.platform();
    SystemContext system{platform, programs};
    try {
      return run_system(system, "START");
    } catch (const platform::KeysExhausted&) {
      return -1;
    }
  }

  bool exists(const char* name) const { return fs::exists(machine.drive_dir('A') / name); }

  Machine machine;
  ProgramRegistry programs;
};

TEST_F(HubTest, DrawsTheMainScreenWithTheFirstItemHighlighted) {
  with_history();
  ASSERT_EQ(run(""), -1);
  const auto& screen = machine.screen;
  EXPECT_EQ(text_at(screen, 3, 29, 53), "      V o c a t o !      ") << screen_dump(screen);
  EXPECT_EQ(text_at(screen, 4, 19, 60), "Version  1.20      Release Date 03/31/1988");
  EXPECT_EQ(text_at(screen, 5, 36, 44), "Main Menu");
  EXPECT_EQ(text_at(screen, 9, 25, 45), " Add/Update Ann Lee  ");
  EXPECT_EQ(text_at(screen, 13, 25, 41), " Delete Ann Lee  ");
  EXPECT_EQ(text_at(screen, 15, 25, 30), " Quit ");
  EXPECT_EQ(testing::colours_at(screen, 9, 26), "14/4");  // the light bar
  EXPECT_EQ(text_at(screen, 22, 2, 7), "REC 1 ");         // one-line help of item 1
  EXPECT_EQ(text_at(screen, 24, 65, 75), "F1 for HELP");
  EXPECT_EQ(last_seen.menu_reached, 0);
}

TEST_F(HubTest, NameLineIsCentredInTheFrame) {
  struct Case {
    std::string name;
    int column;
  };
  for (const Case& c : {Case{std::string(62, 'N'), 7}, Case{"Al", 37}}) {
    start_session.person_name = c.name;
    Machine fresh;
    testing::write_file(fresh.drive_dir(0) / "HELP.DOC", numbered_help_file(140));
    fresh.type("");
    auto platform = fresh.platform();
    SystemContext system{platform, programs};
    EXPECT_THROW(run_system(system, "START"), platform::KeysExhausted);
    EXPECT_EQ(text_at(fresh.screen, 6, c.column, c.column + 3), "For ")
        << screen_dump(fresh.screen);
  }
}

TEST_F(HubTest, AMissingHelpFileShowsBlankLinesAndIsNeverMade) {
  fs::remove(machine.drive_dir(0) / "HELP.DOC");
  ASSERT_EQ(run("<F1>"), -1);
  EXPECT_EQ(row_text(machine.screen, 2), std::string(80, ' ')) << screen_dump(machine.screen);
  EXPECT_EQ(text_at(machine.screen, 23, 27, 51), "Press any key to continue");
  EXPECT_FALSE(fs::exists(machine.drive_dir(0) / "HELP.DOC"));
}

TEST_F(HubTest, PrintIsRefusedWithoutHistory) {
  ASSERT_EQ(run("P<Down><Enter>"), -1);
  const auto& screen = machine.screen;
  EXPECT_EQ(text_at(screen, 23, 10, 68),
            "More information is needed before this option is available.")
      << screen_dump(screen);
  EXPECT_EQ(testing::colours_at(screen, 10, 26), "0/4");  // unavailable colours
  EXPECT_TRUE(last_program.empty());
}

// Whether the interrupted save had put its marker in place.
class InterruptedSaveTest : public HubTest, public ::testing::WithParamInterface<bool> {};

TEST_P(InterruptedSaveTest, IsSettledBeforeTheHistoryIsLookedAt) {
  const bool marked = GetParam();
  testing::write_file(machine.drive_dir('A') / ".LEE.OMN.new", std::string(128, 'h'));
  testing::write_file(machine.drive_dir('A') / ".LEE.DMO.new", std::string(512, 'd'));
  if (marked) {
    testing::write_file(machine.drive_dir('A') / ".vocato-commit", "LEE.OMN\nLEE.DMO\nend\n");
  }
  ASSERT_EQ(run("<Down>"), -1);
  EXPECT_EQ(exists("LEE.OMN"), marked);
  EXPECT_EQ(testing::read_file(machine.drive_dir('A') / "LEE.DMO"),
            marked ? std::string(512, 'd') : "x");
  for (const char* left : {".LEE.OMN.new", ".LEE.DMO.new", ".vocato-commit"}) {
    EXPECT_FALSE(exists(left)) << left;
  }
  // Print, under the bar now, needs a history.
  EXPECT_EQ(text_at(machine.screen, 23, 10, 19) == "More infor", !marked)
      << screen_dump(machine.screen);
}

INSTANTIATE_TEST_SUITE_P(Marker, InterruptedSaveTest, ::testing::Bool(), [](const auto& test_case) {
  return std::string(test_case.param ? "marked" : "not_marked");
});

TEST_F(HubTest, F1ShowsThePageOfTheItem) {
  with_history();
  ASSERT_EQ(run("<Down><Down><F1>"), -1);
  const auto& screen = machine.screen;
  EXPECT_EQ(text_at(screen, 2, 2, 7), "REC 42") << screen_dump(screen);
  EXPECT_EQ(text_at(screen, 20, 2, 7), "REC 60");
  EXPECT_EQ(text_at(screen, 1, 2, 7), "      ");
  EXPECT_EQ(text_at(screen, 23, 27, 51), "Press any key to continue");
}

TEST_F(HubTest, ResumesOnTheF1ItemAfterTheHelpPage) {
  with_history();
  ASSERT_EQ(run("<Down><Down><F1> "), -1);
  EXPECT_EQ(testing::colours_at(machine.screen, 11, 26), "14/4") << screen_dump(machine.screen);
  EXPECT_EQ(text_at(machine.screen, 22, 2, 7), "REC 41");
}

TEST_F(HubTest, DeleteWithYesRemovesTheFilesAndNarrowsTheMenu) {
  with_history();
  ASSERT_EQ(run("Dy"
                "A"
                "P"
                "S"),
            -1);
  for (const char* name : {"LEE.DMO", "LEE.OMN", "LEE.OKY", "LEE.CAT"}) {
    EXPECT_FALSE(exists(name)) << name;
  }
  EXPECT_TRUE(last_program.empty());
  EXPECT_EQ(text_at(machine.screen, 6, 7 + (62 - 8) / 2, 7 + (62 - 8) / 2 + 11), "For Ann Lee ");
  EXPECT_EQ(text_at(machine.screen, 16, 17, 46), std::string(30, ' '));
}

TEST_F(HubTest, DeleteWithNoKeepsEverything) {
  with_history();
  programs.add("CVSKILLS", stub_program<skills_name>);
  EXPECT_EQ(run("DnS"), 0);
  for (const char* name : {"LEE.DMO", "LEE.OMN", "LEE.OKY", "LEE.CAT"}) EXPECT_TRUE(exists(name));
  EXPECT_EQ(last_program, "CVSKILLS");
}

TEST_F(HubTest, AfterDeleteOnlyNewNameHelpAndQuitWork) {
  with_history();
  programs.add("CVSETUP", stub_program<setup_name>);
  EXPECT_EQ(run("DyAPSDN"), 0);
  EXPECT_EQ(last_program, "CVSETUP");
}

TEST_F(HubTest, QuitDeletesTheSkillWorkingFilesAndEndsTheRun) {
  with_history();
  EXPECT_EQ(run("Q"), 0);
  EXPECT_FALSE(exists("TMP.SKL"));
  EXPECT_FALSE(exists("SKILL.TBL"));
  EXPECT_TRUE(exists("LEE.DMO"));
  EXPECT_EQ(row_text(machine.screen, 9), std::string(80, ' '));
}

TEST_F(HubTest, NewNameHandsOverToConfigurationWithTheSessionIntact) {
  with_history();
  programs.add("CVSETUP", stub_program<setup_name>);
  EXPECT_EQ(run("N"), 0);
  EXPECT_EQ(last_program, "CVSETUP");
  EXPECT_EQ(last_seen.menu_reached, 1);
  EXPECT_EQ(last_seen.file_name, "LEE");
  EXPECT_FALSE(exists("TMP.SKL"));
  EXPECT_FALSE(exists("SKILL.TBL"));
}

TEST_F(HubTest, MissingProgramShowsTheDiskPrompt) {
  with_history();
  ASSERT_EQ(run("A"), -1);
  const auto& screen = machine.screen;
  EXPECT_EQ(text_at(screen, 23, 23, 58), "Please put  System Disk #1 in drive ")
      << screen_dump(screen);
  EXPECT_EQ(text_at(screen, 24, 27, 51), "Press any key to continue");
  EXPECT_EQ(screen.beeps(), 1);
}

TEST_F(HubTest, MissingProgramStartsTheMenuOverOnItemOne) {
  with_history();
  ASSERT_EQ(run("<Down><Down><Enter> "), -1);
  const auto& screen = machine.screen;
  EXPECT_EQ(row_text(screen, 23), std::string(80, ' ')) << screen_dump(screen);
  EXPECT_EQ(testing::colours_at(screen, 9, 26), "14/4");
  EXPECT_EQ(text_at(screen, 22, 2, 7), "REC 1 ");
}

TEST_F(HubTest, MissingSkillFileShowsThePromptAndTheNextStepRuns) {
  with_history();
  fs::remove(machine.drive_dir('A') / "TMP.SKL");
  ASSERT_EQ(run("Q"), -1);
  EXPECT_EQ(text_at(machine.screen, 23, 23, 33), "Please put ") << screen_dump(machine.screen);
  EXPECT_TRUE(exists("SKILL.TBL"));
}

TEST_F(HubTest, MissingSkillFileDoesNotStopTheQuit) {
  with_history();
  fs::remove(machine.drive_dir('A') / "TMP.SKL");
  EXPECT_EQ(run("Q "), 0);
  EXPECT_FALSE(exists("SKILL.TBL"));
}

}  // namespace
}  // namespace vocato::hub
