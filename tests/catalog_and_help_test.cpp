// The skills catalog and the help program reached from the main menu of a
// headless run, with the files and the spool file they leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;

// Whether row `row` of any snapshot holds `text`.
bool any_snapshot_shows(const std::vector<Snapshot>& snapshots, int row, const std::string& text) {
  for (const Snapshot& snapshot : snapshots) {
    if (snapshot.rows.size() > static_cast<std::size_t>(row - 1) &&
        snapshot.rows[static_cast<std::size_t>(row - 1)].find(text) != std::string::npos) {
      return true;
    }
  }
  return false;
}

std::string skill_record(int code, const std::string& name) {
  std::string record{static_cast<char>(code & 0xFF), static_cast<char>((code >> 8) & 0xFF)};
  record += name;
  record.resize(22, ' ');
  return record;
}

TEST(CatalogAndHelp, TheSkillsCatalogPagesEditsPrintsAndSavesTheUserCatalog) {
  ScratchDirectory home;
  const fs::path root = home.path() / "home";
  // A base set of 41 skills, so that the catalog has two pages.
  std::string base_set;
  for (int n = 1; n <= 41; ++n) {
    const std::string number = std::to_string(n);
    base_set += skill_record(n, "SKILL " + std::string(3 - number.size(), '0') + number);
  }
  fs::create_directories(root / "SYSTEM");
  write_file(root / "SYSTEM" / "BASESET", base_set);
  const HeadlessRun run = run_headless(home, std::string(first_run_to_main_menu) +
                                                 "S"
                                                 "F"
                                                 "Ujuggling<End>"
                                                 "P "
                                                 "Q");
  ASSERT_EQ(run.result.status, 3) << run.result.error_output;
  const auto snapshots = parse_snapshots(run.screens);
  EXPECT_TRUE(any_snapshot_shows(snapshots, 2, "║  >SKILL 041"));
  EXPECT_TRUE(any_snapshot_shows(snapshots, 9, "JUGGLING"));
  ASSERT_FALSE(snapshots.empty());
  EXPECT_NE(screen_text(snapshots.back()).find("Main Menu"), std::string::npos)
      << screen_text(snapshots.back());

  std::string user_catalog;
  for (int k = 1; k <= 10; ++k) user_catalog += skill_record(32000 + k, k == 1 ? "JUGGLING" : "");
  EXPECT_EQ(read_file(root / "A" / "LEE.CAT"), user_catalog);
  const std::string table = read_file(root / "A" / "TMP.SKL");
  ASSERT_EQ(table.size(), 51u * 22u);
  EXPECT_EQ(table.substr(41 * std::size_t{22}), user_catalog);

  const std::string printed = read_file(root / "PRINTER.TXT");
  for (const char* text : {"Date : 12-22-2026", "Time : 10:30:00", "Skills List for: Ann Lee",
                           "Skill Sets: Baseset", "'Users Catalog'", "SKILL 041", "JUGGLING"}) {
    EXPECT_NE(printed.find(text), std::string::npos) << text << "\n" << printed;
  }
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), 0)
      << "one page, no form feed after it";
}

TEST(CatalogAndHelp, TheHelpProgramReviewsAndPrintsTheSamplePersonAndShowsHowToGetHelp) {
  ScratchDirectory home;
  const fs::path root = home.path() / "home";
  // Review to the last page and back to the menu, the help page and a key,
  // the printing on single sheets with a key after each page, and Quit.
  std::string keys = std::string(first_run_to_main_menu) + "HR" + std::string(16, 'F') + "Q";
  keys += "H ";
  keys += "P " + std::string(17, ' ') + "Q";
  const HeadlessRun run = run_headless(home, keys);
  ASSERT_EQ(run.result.status, 3) << run.result.error_output;
  const auto snapshots = parse_snapshots(run.screens);
  EXPECT_TRUE(any_snapshot_shows(snapshots, 1, "DEMOGRAPHICS"));
  EXPECT_TRUE(any_snapshot_shows(snapshots, 1, "Lee B. Example"));
  EXPECT_TRUE(any_snapshot_shows(snapshots, 1, "FILENOTES"));
  EXPECT_TRUE(any_snapshot_shows(snapshots, 1, " How to get help"));
  ASSERT_FALSE(snapshots.empty());
  EXPECT_NE(screen_text(snapshots.back()).find("Main Menu"), std::string::npos)
      << screen_text(snapshots.back());

  const std::string printed = read_file(root / "PRINTER.TXT");
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), 17);
  EXPECT_NE(printed.find("DEMOGRAPHICS"), std::string::npos);
  EXPECT_NE(printed.find("FILENOTES"), std::string::npos);
}

}  // namespace
}  // namespace vocato::testing
