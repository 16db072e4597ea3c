/*
 * Drives whole headless runs on an empty scratch home and checks both what lands on disk and what
 * the last screen shows. A key script goes through run_headless, which hands back an exit status
 * and the text of the screens; parse_snapshots splits that text so that the last one can be
 * searched. A run whose keys end in Quit gives 0, while one still waiting when its keys run out
 * gives 3 and leaves its working files to be read.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;

TEST(FirstRun, CreatesAPersonAndReachesTheMainMenu) {
  ScratchDirectory home;
  const HeadlessRun run = run_headless(home, first_run_keys);
  ASSERT_EQ(run.result.status, 0) << run.result.error_output
                                  << run.screens.substr(
                                         run.screens.size() > 4000 ? run.screens.size() - 4000 : 0);

  const fs::path root = home.path() / "home";
  EXPECT_EQ(read_file(root / "SYSTEM" / "VIDODOZ.CNF"), "ANC  ");
  const std::string header = read_file(root / "A" / "LEE.DMO");
  ASSERT_EQ(header.size(), 512u);
  // The literal is split because \xF5 followed by A would be read as one longer hex escape; the
  // length of 10 counts both halves, 5 bytes each.
  EXPECT_EQ(header.substr(0, 10), std::string("LEE \xF5"
                                              "ANN\x1D\x01",
                                              10));
  EXPECT_EQ(header.substr(14, 31), "Ann Lee" + std::string(24, ' '));
  EXPECT_EQ(read_file(root / "A" / "LEE.CAT"), std::string(220, ' '));
  // Quit removes the working skill table.
  EXPECT_FALSE(fs::exists(root / "A" / "TMP.SKL"));
  EXPECT_FALSE(fs::exists(root / "A" / "SKILL.TBL"));

  const auto snapshots = parse_snapshots(run.screens);
  ASSERT_FALSE(snapshots.empty());
  const std::string menu = screen_text(snapshots.back());
  EXPECT_NE(menu.find("Main Menu"), std::string::npos) << menu;
  EXPECT_NE(menu.find("For Ann Lee"), std::string::npos) << menu;
  EXPECT_NE(menu.find("Add/Update Ann Lee"), std::string::npos) << menu;
}

TEST(FirstRun, ASecondRunChoosesTheStoredPersonAndACatalog) {
  ScratchDirectory home;
  ASSERT_EQ(run_headless(home, first_run_keys).result.status, 0);
  // The title, Continue, the person LEE, one catalog marked in the grid, and
  // the main menu waiting.
  const HeadlessRun run = run_headless(home, "<Space>CS<Enter>S<Space><Enter>");
  // No Q ends this script, so the two table files, which Quit would remove, are still there to be
  // read.
  ASSERT_EQ(run.result.status, 3) << run.result.error_output;
  const fs::path drive = home.path() / "home" / "A";
  const std::string table = read_file(drive / "TMP.SKL");
  const std::string index = read_file(drive / "SKILL.TBL");
  ASSERT_EQ(table.size() % 22, 0u);
  // A record is 22 bytes, so the 220 blanks of a new LEE.CAT make 10 records, and the index has 4
  // bytes for each record.
  EXPECT_GT(table.size() / 22, 300u + 10u) << "the base set, the catalog and the user catalog";
  EXPECT_EQ(index.size() / 4, table.size() / 22);
  EXPECT_EQ(read_file(drive / "LEE.DMO").substr(48, 6), "01    ");
  const auto snapshots = parse_snapshots(run.screens);
  ASSERT_FALSE(snapshots.empty());
  EXPECT_NE(screen_text(snapshots.back()).find("Main Menu"), std::string::npos)
      << screen_text(snapshots.back());
}

TEST(FirstRun, ANameWithAccentsIsStoredInPcCodesAndShownInUnicode) {
  ScratchDirectory home;
  const HeadlessRun run =
      run_headless(home,
                   "<Space><Enter><Enter><Enter>an<Enter>C"
                   "S<Enter>Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m<Enter>ZOE<Enter>C");
  ASSERT_EQ(run.result.status, 3) << run.result.error_output;
  const std::string header = read_file(home.path() / "home" / "A" / "ZOE.DMO");
  ASSERT_EQ(header.size(), 512u);
  // Each accented letter takes two bytes in the typed UTF-8 but one on disk, so 15 bytes become
  // 12.
  EXPECT_EQ(header.substr(14, 12), "Zo\x89 \x8Fngstr\x94m");
  const auto snapshots = parse_snapshots(run.screens);
  ASSERT_FALSE(snapshots.empty());
  EXPECT_NE(screen_text(snapshots.back()).find("For Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m"),
            std::string::npos)
      << screen_text(snapshots.back());
}

}  // namespace
}  // namespace vocato::testing
