// A whole run from the start to the exported résumé, headless: the sample
// person's files written byte by byte, then each format composed, shown,
// printed and exported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/test_support/sample_person.h"
#include "sample_home.h"
#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;

// The sample person's standard résumé as a word processor gets it, every
// line without its trailing blanks.
constexpr const char* standard_resume = R"(                                   LEE B. EXAMPLE
                                   12 HARBOUR ROAD
                             SPRINGFIELD, IL 62701-1234
                  Home: (217) 555-0123  Office: (217) 555-0199x0042
                        lee@example.org  linkedin.com/in/leeb


     CAREER OBJECTIVE:

          A senior operations role in regional logistics, where
          dispatch, training and customer service come together.


     SUMMARY:

          More than 28 years of experience and education in COORDINATING,
          STAFF TRAINING and CUSTOMER SERVICE including management.


     EDUCATION:

          2002  BA    University of Illinois       Business Admin.
          2010  CERT  Midwest Logistics Inst.      Supply Chain

       Academic Awards:
          2002        Dean's List

       Specialized Training:
          2021        Lean Operations Workshop
          2012        Forklift Safety Certification

       Licenses:
          1999        Commercial Driver's License, Class B


     EXPERIENCE:

          2019-Present: Operations Manager
               Prairie Freight Co., 400 Depot St.
               Springfield, IL 62702
               Runs the dispatch office of a regional freight carrier.
               Plans daily routes for 40 trucks and 60 drivers.
               Hires and trains the dispatch staff.

               Concurrent Positions:

               2015-Present: Volunteer Coach
                         Springfield Youth Club
                         Coaches an under-12 soccer team on weekends.

          2003-2019: Shift Supervisor
               Metro Couriers, 1 Main St.
               Peoria, IL 61602
               Dispatched drivers and kept the delivery records.

          1998-2003: Dispatcher
               Lakeside Transport, 1 Main St.
               Decatur, IL 61602
               Dispatched drivers and kept the delivery records.

          1995-1998: Warehouse Clerk, Central Supply
               Received and shelved stock for 30 stores.


     PUBLICATIONS AND PRESENTATIONS:

       Publications:

          2016: Routing Small Fleets Efficiently
                Freight Today, volume 12

       Presentations:

          2018: Dispatch Without Drama
                Midwest Logistics Conference


     CIVIC/PROFESSIONAL ACTIVITIES:

          2014: Board member, Springfield Food Bank


     REFERENCES:

          Dana Reyes, Director of Operations
                Prairie Freight Co.
                (217) 555-0111x0007
                400 Depot St.
                Springfield, IL 62702
)";

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(text.substr(at, end - at));
  }
  return lines;
}

// The title, Continue, the person LEE and its catalogs, to the main menu.
constexpr const char* to_main_menu = "<Space>CS<Enter>C";

class ResumeRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const ProcessResult first = make_sample_home(home);
    ASSERT_EQ(first.status, 0) << first.error_output;
  }

  fs::path drive() const { return home.path() / "home" / "A"; }
  fs::path system_disk() const { return home.path() / "home" / "SYSTEM"; }

  // The lines of an exported file, each checked for its 80 characters and
  // CR LF, without their trailing blanks.
  std::vector<std::string> exported(const char* name) const {
    const std::string text = read_file(drive() / name);
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
      const std::size_t end = text.find("\r\n", at);
      EXPECT_NE(end, std::string::npos);
      if (end == std::string::npos) break;
      std::string line = text.substr(at, end - at);
      EXPECT_EQ(utf8_length(line), 80u) << line;
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
      at = end + 2;
    }
    return lines;
  }

  HeadlessRun run(const std::string& keys) {
    HeadlessRun result = run_headless(home, keys);
    EXPECT_EQ(result.result.status, 0)
        << result.result.error_output
        << result.screens.substr(result.screens.size() > 4000 ? result.screens.size() - 4000 : 0);
    return result;
  }

  ScratchDirectory home;
};

TEST_F(ResumeRun, TheStandardFormatExported) {
  // Print/Display, Standard, the order below, Career Objective; in the
  // output Quit, Y, the file name; back in CVBUILD Quit, then Quit.
  run(std::string(to_main_menu) + "PSUYC" + "QYlee<Enter><Space>" + "QQ");
  EXPECT_EQ(exported("LEE.RES"), lines_of(standard_resume));
  EXPECT_FALSE(fs::exists(system_disk() / "RESTEXT.DAT"));
}

// The lines of `lines` from the one equal to `first` up to the next empty
// pair of lines (the end of a section).
std::vector<std::string> section(const std::vector<std::string>& lines, const std::string& first) {
  auto at = std::find(lines.begin(), lines.end(), first);
  std::vector<std::string> found;
  for (; at != lines.end() && !(at->empty() && at + 1 != lines.end() && (at + 1)->empty()); ++at) {
    found.push_back(*at);
  }
  return found;
}

std::vector<std::string> headings_of(const std::vector<std::string>& lines) {
  std::vector<std::string> headings;
  for (const std::string& line : lines) {
    if (line.size() > 6 && line.substr(0, 5) == "     " && line[5] != ' ' && line.back() == ':') {
      headings.push_back(line.substr(5));
    }
  }
  return headings;
}

// The accomplishments of the sample person's positions, newest first.
const std::vector<std::string> accomplishments{
    "     ACCOMPLISHMENTS:",
    "          *    Cut empty miles by 18% with a new routing plan.",
    "                Saved $240,000 in fuel in the first year.",
    "          *    Brought on-time deliveries from 88% to 97%.",
    "          *    Trained 25 new couriers a year.",
    "          *    Moved the dispatch log from paper to computer."};

TEST_F(ResumeRun, TheAccomplishmentsFormat) {
  run(std::string(to_main_menu) + "PAUYJ" + "QYacc<Enter><Space>" + "QQ");
  const std::vector<std::string> lines = exported("ACC.RES");
  EXPECT_EQ(
      headings_of(lines),
      (std::vector<std::string>{
          "JOB OBJECTIVE:", "SUMMARY:", "ACCOMPLISHMENTS:", "EXPERIENCE:", "EDUCATION:",
          "PUBLICATIONS AND PRESENTATIONS:", "CIVIC/PROFESSIONAL ACTIVITIES:", "REFERENCES:"}));
  EXPECT_EQ(section(lines, "     ACCOMPLISHMENTS:"), accomplishments);
}

TEST_F(ResumeRun, TheTargetedFormatSpeaksOfTheTargetedSkillOnly) {
  // STAFF TRAINING: the present position and the one from 2003 to 2019.
  run(std::string(to_main_menu) + "PTUY" + "staff training<Enter><Enter><Enter>Y" + "C" +
      "QYtarget<Enter><Space>" + "QQ");
  const std::vector<std::string> lines = exported("TARGET.RES");
  EXPECT_EQ(section(lines, "     SUMMARY:"),
            (std::vector<std::string>{
                "     SUMMARY:", "",
                "          More than 23 years of experience and education in STAFF TRAINING",
                "          including management."}));
  // All but the dispatcher's of 1998-2003, a position without the skill.
  EXPECT_EQ(section(lines, "     ACCOMPLISHMENTS:"),
            std::vector<std::string>(accomplishments.begin(), accomplishments.end() - 1));
  // No entry of another skill: training, awards and licenses are left out.
  const std::vector<std::string> education = section(lines, "     EDUCATION:");
  ASSERT_FALSE(education.empty());
  EXPECT_EQ(std::count_if(education.begin(), education.end(),
                          [](const std::string& line) {
                            return line.find("Training:") != std::string::npos;
                          }),
            0);
}

TEST_F(ResumeRun, ScreenPagesKeepAHeadingWithItsBlock) {
  const HeadlessRun result = run_headless(home, std::string(to_main_menu) + "PSUYC" + "<PgDn>");
  ASSERT_EQ(result.result.status, 3);
  const std::vector<Snapshot> snapshots = parse_snapshots(result.screens);
  ASSERT_GE(snapshots.size(), 2u);
  const Snapshot& first = snapshots[snapshots.size() - 2];
  EXPECT_EQ(first.rows[0].substr(0, 26), " Resume for Lee B. Example");
  EXPECT_EQ(first.rows[2].substr(0, 49), "                                   LEE B. EXAMPLE");
  EXPECT_EQ(first.rows[6].substr(0, 61),
            "                        lee@example.org  linkedin.com/in/leeb");
  EXPECT_EQ(first.rows[15].substr(0, 13), "     SUMMARY:");
  const Snapshot& second = snapshots.back();
  EXPECT_EQ(second.rows[4].substr(0, 15), "     EDUCATION:");
  EXPECT_EQ(second.rows[20].substr(0, 16), "    Forward Page");
}

TEST_F(ResumeRun, PrintingGoesToTheSpoolFileInPagesWithHeaders) {
  // The configuration chose single sheets: the printing pauses before page
  // 2 until a key says the next sheet is in.
  run(std::string(to_main_menu) + "PSUYC" + "P<Space><Space>" + "Q<Enter>" + "QQ");
  const std::string printed = read_file(home.path() / "home" / "PRINTER.TXT");
  const std::vector<std::string> lines = lines_of(printed);
  ASSERT_GE(lines.size(), 60u) << printed;
  EXPECT_EQ(lines[0], "\r");
  EXPECT_EQ(lines[1].substr(0, 49), std::string(35, ' ') + "LEE B. EXAMPLE");
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), 1) << "one form feed, at the end";
  const auto page_two = std::find(lines.begin(), lines.end(), std::string(69, ' ') + "Page  2\r");
  ASSERT_NE(page_two, lines.end()) << printed;
  EXPECT_LE(std::distance(lines.begin(), page_two), 58)
      << "at most 57 lines on page 1, then an empty line";
  EXPECT_EQ(*(page_two - 1), "\r");
  EXPECT_EQ((page_two + 1)->substr(0, 49), std::string(35, ' ') + "LEE B. EXAMPLE");
  EXPECT_EQ(std::find(lines.begin(), lines.end(), std::string(69, ' ') + "Page  3\r"), lines.end());
  EXPECT_FALSE(fs::exists(drive() / "LEE.RES")) << "no export asked for";
}

TEST_F(ResumeRun, LettersOutsideAsciiAreUtf8InTheFileAndOnPaper) {
  // Zoë Ångström as the PC character set stores the name.
  auto person = records::test::sample_person();
  person.header().set_name("Zo\x89 \x8fngstr\x94m");
  person.write(drive(), "LEE");
  run(std::string(to_main_menu) + "PSUYC" + "P<Space><Space>" + "QYzoe<Enter><Space>" + "QQ");
  const std::vector<std::string> lines = exported("ZOE.RES");
  ASSERT_FALSE(lines.empty());
  // Upper-cased, ë has no capital in the set and becomes E; Å and Ö stay.
  EXPECT_EQ(lines[0], std::string(36, ' ') + "ZOE \xc3\x85NGSTR\xc3\x96M");
  const std::string printed = read_file(home.path() / "home" / "PRINTER.TXT");
  EXPECT_NE(printed.find("ZOE \xc3\x85NGSTR\xc3\x96M"), std::string::npos);
}

}  // namespace
}  // namespace vocato::testing
