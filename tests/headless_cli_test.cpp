/*
 * Runs vocato by its command line and checks two sides of headless mode: the format of the
 * snapshots that a good key script gives, and the refusal of input that cannot be used. Status 3
 * means the keys ran out at a wait, status 2 that the input was refused before a home was made.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "vocato_process.h"

namespace vocato::testing {
namespace {

TEST(HeadlessCommandLine, WritesASnapshotPerKeyWaitAndExits3WhenTheKeysRunOut) {
  ScratchDirectory home;
  // One key ends the title sequence; the configuration screen then waits.
  const HeadlessRun run = run_headless(home, "# the title\n<Space>\n", true);
  EXPECT_EQ(run.result.status, 3) << run.result.error_output;
  const auto snapshots = parse_snapshots(run.screens, true);
  ASSERT_EQ(snapshots.size(), 2u) << run.screens;
  const std::regex heading(
      R"(=== screen (\d+) wait (\d+) cursor (\d+),(\d+) (hidden|visible|input) beeps (\d+))");
  for (std::size_t i = 0; i < snapshots.size(); ++i) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(snapshots[i].heading, match, heading)) << snapshots[i].heading;
    // Screen and wait numbers both count from 1 and move together here, so snapshots[0] must carry
    // 1 and 1.
    EXPECT_EQ(match[1], std::to_string(i + 1));
    EXPECT_EQ(match[2], std::to_string(i + 1));
    ASSERT_EQ(snapshots[i].rows.size(), 25u);
    // The length is counted in characters, since a box character takes three bytes in UTF-8.
    for (const auto& row : snapshots[i].rows) EXPECT_EQ(utf8_length(row), 80u) << row;
    ASSERT_EQ(snapshots[i].attributes.size(), 25u);
    for (const auto& row : snapshots[i].attributes) {
      // Two hex digits for each of the 80 cells make 160.
      EXPECT_TRUE(std::regex_match(row, std::regex("[0-9a-f]{160}"))) << row;
    }
  }
  // The title frame is drawn with the double-line box characters.
  EXPECT_EQ(snapshots[0].rows[0].substr(0, 5 + 3), std::string(5, ' ') + "╔");
  EXPECT_NE(snapshots[1].rows[2].find("S Y S T E M"), std::string::npos) << run.screens;
}

TEST(HeadlessCommandLine, RefusesBadInputBeforeAnythingRuns) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    const char* message;
  };
  ScratchDirectory home;
  write_file(home.path() / "bad.keys", "abc<Foo>\n");
  write_file(home.path() / "open.keys", "abc<Enter\n");
  const std::string target = (home.path() / "home").string();
  // The bad clock case also passes the bad key file, and its expected message shows that the clock
  // is what gets reported.
  const Case cases[] = {
      {"unknown key name",
       {"--home", target, "--keys", (home.path() / "bad.keys").string()},
       "<Foo>"},
      {"unclosed key name",
       {"--home", target, "--keys", (home.path() / "open.keys").string()},
       "line 1"},
      {"unknown option", {"--home", target, "--colour"}, "unknown option"},
      {"bad clock",
       {"--home", target, "--keys", (home.path() / "bad.keys").string(), "--clock", "tomorrow"},
       "--clock"},
      {"screens without keys", {"--home", target, "--screens", "x"}, "--keys"},
  };
  for (const Case& c : cases) {
    const ProcessResult result = run_vocato(c.arguments);
    EXPECT_EQ(result.status, 2) << c.what;
    EXPECT_NE(result.error_output.find(c.message), std::string::npos)
        << c.what << ": " << result.error_output;
  }
  // The five cases share one target, so a single check after the loop covers them all.
  EXPECT_FALSE(std::filesystem::exists(target)) << "nothing may run before the input is checked";
}

}  // namespace
}  // namespace vocato::testing
