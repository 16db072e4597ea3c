/*
 * Drives run_cvhub from end to end with scripted keys and checks what is left: screen text and
 * colours, files on the drive, the exit status and the program handed over to. HubTest prepares a
 * person without a history, so a test that needs the full menu calls with_history before run. A
 * run of -1 means the hub was still waiting for a key when the script ended, which is how the
 * tests look at a screen in mid-menu; 0 means the run came to its end.
 */
#include "hub/cvhub.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/test_support/program_harness.h"
#include "common/test_support/program_scenario.h"
#include "common/test_support/screen_region.h"
#include "common/test_support/screen_text.h"

namespace vocato::hub {
namespace {

using testing::Machine;
using testing::row_text;
using testing::screen_dump;
using testing::text_at;
namespace fs = std::filesystem;

// HELP.DOC with record n reading "REC n" so pages can be recognised.
std::string numbered_help_file(int records) {
  // Records are 78 bytes each with no line break between them, so record n starts at byte (n - 1)
  // * 78: record 42 at 3198.
  std::string bytes;
  for (int n = 1; n <= records; ++n) {
    std::string line = "REC " + std::to_string(n);
    line.resize(78, ' ');
    bytes += line;
  }
  return bytes;
}

// The hub entered as the person selection leaves it, for Ann Lee on drive A.
void enter_hub(testing::Machine& machine, testing::ProgramScenario& scenario) {
  // This replaces the whole session, so a test that changes a part of it, such as the name, must
  // do so after enter_hub.
  scenario.start_session = testing::person_chosen_session();
  scenario.add_start("START", "CVHUB");
  scenario.add("CVHUB", run_cvhub);
  // The tests below find item 1's line in record 1 and item 3's in record 41, 20 records apart;
  // seven items of 20 records make 140.
  testing::write_file(machine.drive_dir(0) / "HELP.DOC", numbered_help_file(140));
}

class HubTest : public ::testing::Test {
 protected:
  // LEE.OMN is left out on purpose: without it the hub takes the person to have no history.
  void SetUp() override {
    enter_hub(machine, scenario);
    for (const char* ext : {"DMO", "OKY", "CAT"}) {
      testing::write_file(machine.drive_dir('A') / (std::string("LEE.") + ext), "x");
    }
    // The two skill working files, which Quit and New Name delete.
    testing::write_file(machine.drive_dir('A') / "TMP.SKL", "t");
    testing::write_file(machine.drive_dir('A') / "SKILL.TBL", "s");
  }

  void with_history() {
    testing::write_file(machine.drive_dir('A') / "LEE.OMN", std::string(128, 'h'));
  }

  // Runs from the start; returns the exit status, or -1 when the keys ran out.
  int run(std::string_view keys) {
    // START hands over to CVHUB, so the hub gets its session the way it does from another program.
    const testing::RunOutcome outcome = scenario.run("START", keys);
    return outcome.keys_ran_out ? -1 : outcome.status;
  }

  bool exists(const char* name) const { return fs::exists(machine.drive_dir('A') / name); }

  // Must stay above scenario, which is built from it: members are constructed in the order of
  // their declaration.
  Machine machine;
  testing::ProgramScenario scenario{machine};
};

TEST_F(HubTest, DrawsTheMainScreenWithTheFirstItemHighlighted) {
  with_history();
  ASSERT_EQ(run(""), -1);
  const auto& screen = machine.screen;
  // The frame's top edge is on row 2, which puts items 1 to 7 on rows 9 to 15 with their text from
  // column 26. The colour checks in the other tests count on these places.
  EXPECT_TRUE(testing::screen_shows(screen, 2, 7, R"(
╔════════════════════════════════════════════════════════════════╗
║                           V o c a t o !                        ║
║           Version  1.20      Release Date 03/31/1988           ║
║                            Main Menu                           ║
║                          For Ann Lee                           ║
║                                                                ║
║                                                                ║
║                  Add/Update Ann Lee                            ║
║                  Print/Display Resume                          ║
║                  Skills Catalog                                ║
║                  New Name/Catalog                              ║
║                  Delete Ann Lee                                ║
║                  Help                                          ║
║                  Quit                                          ║
║                                                                ║
║                                                                ║
║                                                                ║
║                                                                ║
║                                                                ║
╚════════════════════════════════════════════════════════════════╝)"));
  EXPECT_EQ(testing::colours_at(screen, 9, 26), "14/4");  // the light bar
  EXPECT_EQ(text_at(screen, 22, 2, 7), "REC 1 ");         // one-line help of item 1
  EXPECT_TRUE(testing::screen_shows(screen, 24, 65, "F1 for HELP"));
  EXPECT_EQ(scenario.recorded_program(), "");
}

// The expected column is 7 + (62 - length) / 2 in whole numbers: 62 letters give 7, and two
// letters give 7 + 30 = 37.
TEST_F(HubTest, NameLineIsCentredInTheFrame) {
  struct Case {
    std::string name;
    int column;
  };
  // A fresh machine for each name, as the name has to be in the session before the hub draws.
  for (const Case& c : {Case{std::string(62, 'N'), 7}, Case{"Al", 37}}) {
    Machine fresh;
    testing::ProgramScenario named(fresh);
    enter_hub(fresh, named);
    named.start_session.person_name = c.name;
    EXPECT_TRUE(named.run("START").keys_ran_out);
    EXPECT_EQ(text_at(fresh.screen, 6, c.column, c.column + 3), "For ")
        << screen_dump(fresh.screen);
  }
}

TEST_F(HubTest, AMissingHelpFileShowsBlankLinesAndIsNeverMade) {
  // SetUp has already written the file, so it is taken away before the run.
  fs::remove(machine.drive_dir(0) / "HELP.DOC");
  ASSERT_EQ(run("<F1>"), -1);
  EXPECT_EQ(row_text(machine.screen, 2), std::string(80, ' ')) << screen_dump(machine.screen);
  EXPECT_EQ(text_at(machine.screen, 23, 27, 51), "Press any key to continue");
  EXPECT_FALSE(fs::exists(machine.drive_dir(0) / "HELP.DOC"));
}

// Tries both ways to choose the item, its hot letter and Enter on the bar; neither may start a
// program.
TEST_F(HubTest, PrintIsRefusedWithoutHistory) {
  ASSERT_EQ(run("P<Down><Enter>"), -1);
  const auto& screen = machine.screen;
  EXPECT_EQ(text_at(screen, 23, 10, 68),
            "More information is needed before this option is available.")
      << screen_dump(screen);
  EXPECT_EQ(testing::colours_at(screen, 10, 26), "0/4");  // unavailable colours
  EXPECT_EQ(scenario.recorded_program(), "");
}

// Whether the interrupted save had put its marker in place.
class InterruptedSaveTest : public HubTest, public ::testing::WithParamInterface<bool> {};

// LEE.OMN is not written by SetUp, so it can only come from the waiting .new file. With the marker
// both .new files take the place of the real ones; without it they are dropped and LEE.DMO keeps
// its old "x". Either way nothing of the save is left over.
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

// Two steps down from item 1 is item 3, whose line is record 41. Its page starts one record later,
// on row 2, so row 20 shows 42 + 18 = 60.
TEST_F(HubTest, F1ShowsThePageOfTheItem) {
  with_history();
  ASSERT_EQ(run("<Down><Down><F1>"), -1);
  const auto& screen = machine.screen;
  EXPECT_EQ(text_at(screen, 2, 2, 7), "REC 42") << screen_dump(screen);
  EXPECT_EQ(text_at(screen, 20, 2, 7), "REC 60");
  EXPECT_EQ(text_at(screen, 1, 2, 7), "      ");
  EXPECT_EQ(text_at(screen, 23, 27, 51), "Press any key to continue");
}

// The space closes the help page; the bar must then be on row 11, item 3, and not back on item 1.
TEST_F(HubTest, ResumesOnTheF1ItemAfterTheHelpPage) {
  with_history();
  ASSERT_EQ(run("<Down><Down><F1> "), -1);
  EXPECT_EQ(testing::colours_at(machine.screen, 11, 26), "14/4") << screen_dump(machine.screen);
  EXPECT_EQ(text_at(machine.screen, 22, 2, 7), "REC 41");
}

TEST_F(HubTest, DeleteWithYesRemovesTheFilesAndNarrowsTheMenu) {
  with_history();
  // After the delete is confirmed with y, the letters A, P and S must do nothing, so the keys run
  // out in the menu.
  ASSERT_EQ(run("Dy"
                "A"
                "P"
                "S"),
            -1);
  for (const char* name : {"LEE.DMO", "LEE.OMN", "LEE.OKY", "LEE.CAT"}) {
    EXPECT_FALSE(exists(name)) << name;
  }
  EXPECT_EQ(scenario.recorded_program(), "");
  // The name stays in the heading after the delete: 7 + 27 is column 34, and twelve characters
  // reach column 45.
  EXPECT_EQ(text_at(machine.screen, 6, 7 + (62 - 8) / 2, 7 + (62 - 8) / 2 + 11), "For Ann Lee ");
  EXPECT_EQ(text_at(machine.screen, 16, 17, 46), std::string(30, ' '));
}

TEST_F(HubTest, DeleteWithNoKeepsEverything) {
  with_history();
  scenario.add_recorder("CVSKILLS");
  // The S after the refused delete shows that the menu goes on with its items still available.
  EXPECT_EQ(run("DnS"), 0);
  for (const char* name : {"LEE.DMO", "LEE.OMN", "LEE.OKY", "LEE.CAT"}) EXPECT_TRUE(exists(name));
  EXPECT_EQ(scenario.recorded_program(), "CVSKILLS");
}

TEST_F(HubTest, AfterDeleteOnlyNewNameHelpAndQuitWork) {
  with_history();
  scenario.add_recorder("CVSETUP");
  // The N comes last, so the run reaches CVSETUP only if A, P, S and the second D were passed by.
  EXPECT_EQ(run("DyAPSDN"), 0);
  EXPECT_EQ(scenario.recorded_program(), "CVSETUP");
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
  scenario.add_recorder("CVSETUP");
  EXPECT_EQ(run("N"), 0);
  EXPECT_EQ(scenario.recorded_program(), "CVSETUP");
  const auto seen = scenario.received("CVSETUP");
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->menu_reached, 1);
  EXPECT_EQ(seen->file_name, "LEE");
  EXPECT_FALSE(exists("TMP.SKL"));
  EXPECT_FALSE(exists("SKILL.TBL"));
}

TEST_F(HubTest, MissingProgramShowsTheDiskPrompt) {
  with_history();
  // No program is registered for item A, which is what makes it missing here.
  ASSERT_EQ(run("A"), -1);
  const auto& screen = machine.screen;
  EXPECT_EQ(text_at(screen, 23, 23, 58), "Please put  System Disk #1 in drive ")
      << screen_dump(screen);
  EXPECT_EQ(text_at(screen, 24, 27, 51), "Press any key to continue");
  EXPECT_EQ(screen.beeps(), 1);
}

// Unlike the return from a help page, the bar goes back to row 9 although item 3 was chosen.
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
  // SKILL.TBL is still there because TMP.SKL comes first and its prompt is waiting for a key.
  EXPECT_TRUE(exists("SKILL.TBL"));
}

TEST_F(HubTest, MissingSkillFileDoesNotStopTheQuit) {
  with_history();
  fs::remove(machine.drive_dir('A') / "TMP.SKL");
  // The space answers the prompt, after which the second file is deleted and the run ends as
  // usual.
  EXPECT_EQ(run("Q "), 0);
  EXPECT_FALSE(exists("SKILL.TBL"));
}

}  // namespace
}  // namespace vocato::hub
