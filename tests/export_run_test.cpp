// The résumé export headless, from the main menu to the files on drive A:
// every kind vocato.conf can name written under one name, and a file too
// large for the disk leaving every old file whole and no new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/durability.h"
#include "sample_home.h"
#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;

// The title, Continue, the person LEE and its catalogs, to the main menu;
// Print/Display in the standard format, the order below, Career Objective;
// Quit the output and answer Y.
constexpr const char* to_export_question = "<Space>CS<Enter>CPSUYCQY";

// The extensions every kind of the export gives, NAME.RES first.
const std::vector<std::string> every_kind{"RES", "PDF", "HTM", "MD", "TXT"};

class ExportRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const ProcessResult first = make_sample_home(home, "export = res pdf htm md txt\npaper = a4\n");
    ASSERT_EQ(first.status, 0) << first.error_output;
  }

  fs::path drive() const { return home.path() / "home" / "A"; }
  std::string file(const std::string& name) const { return read_file(drive() / name); }
  std::vector<std::string> drive_files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(drive())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with("LEE.") && name != "LEE.DMO" && name != "LEE.OMN" && name != "LEE.OKY" &&
          name != "LEE.CAT") {
        names.push_back(name);
      }
      // The kept skill table is the one dot file a run leaves on purpose.
      EXPECT_TRUE(!name.starts_with(".") || name == vocato::platform::kept_skill_table_name)
          << "a new copy or a marker is left: " << name;
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  ScratchDirectory home;
};

TEST_F(ExportRun, EveryKindUnderOneNameAndTheClosingScreenNamesThem) {
  const HeadlessRun run = run_headless(home, std::string(to_export_question) + "lee<Enter>");
  ASSERT_EQ(run.result.status, 3) << run.result.error_output;
  const std::vector<Snapshot> snapshots = parse_snapshots(run.screens);
  ASSERT_FALSE(snapshots.empty());
  const std::string closing = screen_text(snapshots.back());
  EXPECT_NE(closing.find("Your editing file will be: LEE.RES"), std::string::npos) << closing;
  EXPECT_NE(closing.find("Also written: LEE.PDF  LEE.HTM  LEE.MD  LEE.TXT"), std::string::npos);
  EXPECT_NE(closing.find("They are in "), std::string::npos);
  EXPECT_NE(closing.find("/home/A"), std::string::npos) << "the data drive's directory";

  std::vector<std::string> expected;
  expected.reserve(every_kind.size());
  for (const std::string& extension : every_kind) expected.push_back("LEE." + extension);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(drive_files(), expected);
  // Each file's structure in brief: the name first, the sections after it.
  const std::string res = file("LEE.RES");
  EXPECT_TRUE(res.starts_with(std::string(35, ' ') + "LEE B. EXAMPLE")) << res.substr(0, 100);
  EXPECT_NE(res.find("     EXPERIENCE:"), std::string::npos);
  const std::string pdf = file("LEE.PDF");
  EXPECT_TRUE(pdf.starts_with("%PDF-")) << pdf.substr(0, 20);
  EXPECT_TRUE(pdf.ends_with("%%EOF\n") || pdf.ends_with("%%EOF")) << "a whole file";
  const std::string html = file("LEE.HTM");
  EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"en\">"));
  EXPECT_NE(html.find("<h1>LEE B. EXAMPLE</h1>"), std::string::npos);
  EXPECT_NE(html.find("size: A4"), std::string::npos) << "the paper of vocato.conf";
  EXPECT_EQ(html.find("<script"), std::string::npos);
  const std::string markdown = file("LEE.MD");
  EXPECT_TRUE(markdown.starts_with("# LEE B. EXAMPLE\n")) << markdown.substr(0, 100);
  EXPECT_NE(markdown.find("\n## EXPERIENCE\n"), std::string::npos);
  const std::string text = file("LEE.TXT");
  EXPECT_TRUE(text.starts_with("LEE B. EXAMPLE\n")) << text.substr(0, 100);
  EXPECT_NE(text.find("\nEXPERIENCE\n"), std::string::npos);
  EXPECT_NE(text.find("\nSKILLS\n"), std::string::npos);
  EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST_F(ExportRun, ReplacingAskedForThenRefusedKeepsTheOldFiles) {
  write_file(drive() / "LEE.TXT", "the old text");
  const HeadlessRun run =
      run_headless(home, std::string(to_export_question) + "lee<Enter>Nnew<Enter>");
  ASSERT_EQ(run.result.status, 3) << run.result.error_output;
  EXPECT_NE(run.screens.find("A:LEE.TXT exists. Replace it? [Y/N]"), std::string::npos);
  EXPECT_EQ(file("LEE.TXT"), "the old text");
  EXPECT_FALSE(fs::exists(drive() / "LEE.RES"));
  EXPECT_TRUE(fs::exists(drive() / "NEW.RES"));
  EXPECT_TRUE(fs::exists(drive() / "NEW.TXT"));
}

// A file-size limit that the files the run writes before the export stay
// under (the working skill table, 6820 bytes; RESTEXT.DAT) but NAME.RES
// (7216 bytes) passes: the export fails as on a full disk, and one commit
// means no file of the set is new.
TEST_F(ExportRun, AFileTooLargeForTheDiskLeavesEveryOldFileWholeAndNoNewOne) {
  for (const std::string& extension : every_kind) {
    write_file(drive() / ("LEE." + extension), "the old " + extension);
  }
  fs::remove(drive() / "LEE.MD");
  const std::uint64_t limit = 7000;
  const fs::path keys = home.path() / "limited.keys";
  write_file(keys, std::string(to_export_question) + "lee<Enter>Y<Space>");
  const ProcessResult result = run_vocato({"--home", (home.path() / "home").string(), "--keys",
                                           keys.string(), "--clock", "2026-12-22 10:30:00"},
                                          limit);
  EXPECT_EQ(result.status, 1) << "the disk-full message, then the run fails";
  ASSERT_GT(file("LEE.HTM").size(), 0u);
  for (const std::string extension : {"RES", "PDF", "HTM", "TXT"}) {
    EXPECT_EQ(file("LEE." + extension), "the old " + extension);
  }
  EXPECT_FALSE(fs::exists(drive() / "LEE.MD"));
  EXPECT_EQ(drive_files(), (std::vector<std::string>{"LEE.HTM", "LEE.PDF", "LEE.RES", "LEE.TXT"}));
}

}  // namespace
}  // namespace vocato::testing
