// The skills catalog and the help program reached from the main menu of a
// headless run, with the files and the spool file they leave behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;

// The title, the configuration (date kept, drive A, single sheets, colour
// kept), a new person "Ann Lee" filed as LEE and the catalogs as they are:
// the main menu comes next.
constexpr const char* to_the_main_menu =
    "<Space>"
    "<Enter><Enter><Enter>an<Enter>"
    "C"
    "S<Enter>Ann Lee<Enter>LEE<Enter>"
    "C";

// Writes `records` records of `length` bytes, record n from text(n).
template <typename Text>
void write_records(const fs::path& path, int records, std::size_t length, Text text) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  for (int n = 1; n <= records; ++n) {
    std::string record = text(n);
    record.resize(length, ' ');
    out << record;
  }
}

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

std::size_t count_of(const std::string& text, char c) {
  std::size_t count = 0;
  for (const char ch : text) count += ch == c ? 1 : 0;
  return count;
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
  write_records(root / "SYSTEM" / "BASESET", 41, 22, [](int n) {
    const std::string number = std::to_string(n);
    return skill_record(n, "SKILL " + std::string(3 - number.size(), '0') + number);
  });
  const HeadlessRun run = run_headless(home, std::string(to_the_main_menu) +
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
  EXPECT_EQ(count_of(printed, '\f'), 0u) << "one page, no form feed after it";
}

TEST(CatalogAndHelp, TheHelpProgramReviewsShowsHelpAndPrintsTheSample) {
  ScratchDirectory home;
  const fs::path root = home.path() / "home";
  // HELP.SCN: per page a head record and one line at row 5.
  write_records(root / "SYSTEM" / "HELP.SCN", 34, 86, [](int n) {
    const int page = (n + 1) / 2;
    const std::string number = (page < 10 ? " " : "") + std::to_string(page);
    return n % 2 == 1 ? number + " 0 1HEAD" : number + " 5 0SAMPLE PAGE " + std::to_string(page);
  });
  write_records(root / "SYSTEM" / "ADDHELP.DOC", 100, 78,
                [](int n) { return "HOW TO GET HELP LINE " + std::to_string(n); });
  std::string keys = std::string(to_the_main_menu) + "H" + "RFQ" + "H " + "P ";
  keys += std::string(17, ' ') + "Q";
  const HeadlessRun run = run_headless(home, keys);
  ASSERT_EQ(run.result.status, 3) << run.result.error_output;
  const auto snapshots = parse_snapshots(run.screens);
  EXPECT_TRUE(any_snapshot_shows(snapshots, 5, "SAMPLE PAGE 2"));
  EXPECT_TRUE(any_snapshot_shows(snapshots, 1, " HOW TO GET HELP LINE 81"));
  EXPECT_TRUE(any_snapshot_shows(snapshots, 20, " HOW TO GET HELP LINE 100"));
  ASSERT_FALSE(snapshots.empty());
  EXPECT_NE(screen_text(snapshots.back()).find("Main Menu"), std::string::npos)
      << screen_text(snapshots.back());

  const std::string printed = read_file(root / "PRINTER.TXT");
  EXPECT_EQ(count_of(printed, '\f'), 17u) << printed;
  EXPECT_EQ(printed.find("SAMPLE PAGE 1"), 4u * 2u) << "four empty lines before row 5";
  EXPECT_NE(printed.find("SAMPLE PAGE 17"), std::string::npos);
}

TEST(CatalogAndHelp, TheShippedSamplePersonIsReviewedToItsLastPageAndPrinted) {
  ScratchDirectory home;
  const fs::path root = home.path() / "home";
  std::string keys = std::string(first_run_to_main_menu) + "HR" + std::string(16, 'F') + "Q";
  keys += "P " + std::string(17, ' ') + "Q";
  const HeadlessRun run = run_headless(home, keys);
  ASSERT_EQ(run.result.status, 3) << run.result.error_output;
  const auto snapshots = parse_snapshots(run.screens);
  EXPECT_TRUE(any_snapshot_shows(snapshots, 1, "DEMOGRAPHICS"));
  EXPECT_TRUE(any_snapshot_shows(snapshots, 1, "Lee B. Example"));
  EXPECT_TRUE(any_snapshot_shows(snapshots, 1, "FILENOTES"));
  const std::string printed = read_file(root / "PRINTER.TXT");
  EXPECT_EQ(count_of(printed, '\f'), 17u);
  EXPECT_NE(printed.find("DEMOGRAPHICS"), std::string::npos);
  EXPECT_NE(printed.find("FILENOTES"), std::string::npos);
}

}  // namespace
}  // namespace vocato::testing
