// `vocato resume`: the résumé composed without the menus, compared with what
// a headless run through the menus exports, and its refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "records/test_support/sample_person.h"
#include "sample_home.h"
#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;

// Leaves the run at the main menu with LEE chosen, so the keys of each case below start from
// there. It needs the person that make_sample_home puts on drive A.
constexpr const char* to_main_menu = "<Space>CS<Enter>C";
constexpr const char* clock = "2026-12-22 10:30:00";

// The helpers build on each other: composed() puts the person in front of a test's arguments, and
// resume() puts the command, the home and the clock in front of those. Tests of refusals call
// resume() directly, since composed() expects status 0.
class ResumeCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    const ProcessResult first = make_sample_home(scratch);
    ASSERT_EQ(first.status, 0) << first.error_output;
  }

  fs::path home() const { return scratch.path() / "home"; }
  // Only the path: drive B has no directory until a test makes one.
  fs::path drive(char letter) const { return home() / std::string(1, letter); }

  // Taken by value, so the insertion leaves the caller's list as it was. The command word has to
  // come first, hence the insertion at the front.
  ProcessResult resume(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"resume", "--home", home().string(), "--clock", clock});
    return run_vocato(arguments);
  }
  // The one person's résumé on standard output.
  std::string composed(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"--drive", "A", "--person", "lee"});
    const ProcessResult result = resume(arguments);
    EXPECT_EQ(result.status, 0) << result.error_output;
    return result.output;
  }

  ScratchDirectory scratch;
};

// Each format through the menus (exported as NAME.RES) and by the command.
TEST_F(ResumeCommand, ComposesWhatTheMenusComposeInEveryFormat) {
  struct Case {
    // Also the file name: the keys type it in small letters, and the export writes it in capitals,
    // so "std" becomes STD.RES.
    const char* name;
    std::string keys;
    std::vector<std::string> arguments;
  };
  // The keys and the arguments of a case must describe the same choices, or the comparison means
  // nothing. The first literal of the keys makes those choices. The second quits the output,
  // answers Y, types the file name and leaves the program.
  const std::vector<Case> cases{
      {"STD",
       "PSUYC"
       "QYstd<Enter><Space>QQ",
       {"--format", "standard"}},
      {"ACC",
       "PAUYJ"
       "QYacc<Enter><Space>QQ",
       {"--format", "accomplishments", "--objective", "job"}},
      {"TGT",
       "PTUYstaff training<Enter><Enter><Enter>YC"
       "QYtgt<Enter><Space>QQ",
       {"--format", "targeted", "--skills", "Staff Training"}},
  };
  // All cases export into the same home. Their names differ, so no question about replacing a file
  // gets in the way of the keys.
  for (const Case& c : cases) {
    const HeadlessRun run = run_headless(scratch, std::string(to_main_menu) + c.keys);
    ASSERT_EQ(run.result.status, 0) << c.name << run.result.error_output;
    const std::string interactive = read_file(drive('A') / (std::string(c.name) + ".RES"));
    // Without this, two empty results would count as equal.
    ASSERT_FALSE(interactive.empty()) << c.name;
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.end(), {"--to", "res", "--out", "-"});
    EXPECT_EQ(composed(arguments), interactive) << c.name;
  }
}

// Neither file export gives --to, so the extension alone decides, in small letters for the HTML
// and in capitals for the PDF.
TEST_F(ResumeCommand, TheKindFollowsToOrTheExtensionOfOut) {
  const std::string html = (scratch.path() / "lee.html").string();
  const ProcessResult by_name = resume({"--drive", "A", "--person", "LEE", "--out", html});
  ASSERT_EQ(by_name.status, 0) << by_name.error_output;
  // Searching backwards from position 0 can only match at the very start, which makes this a test
  // for the prefix.
  EXPECT_EQ(read_file(html).rfind("<!DOCTYPE html>", 0), 0u);
  const std::string pdf = (scratch.path() / "LEE.PDF").string();
  ASSERT_EQ(resume({"--drive", "A", "--person", "LEE", "--out", pdf}).status, 0);
  EXPECT_EQ(read_file(pdf).rfind("%PDF-", 0), 0u);
  EXPECT_NE(composed({"--to", "md"}).find("# LEE B. EXAMPLE"), std::string::npos);
  // The first CR LF at index 80 means that the first line fills columns 0 to 79 completely.
  EXPECT_EQ(composed({}).find("\r\n"), 80u) << "NAME.RES by default, 80 columns and CR LF";
}

// Binary mode keeps the CR LF of a text as given. The stream is a temporary that closes at the end
// of the statement, so the file is complete before a run opens it, and a second call replaces the
// old text.
void write_text(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

TEST_F(ResumeCommand, AJobAdChoosesTheTargetedSkillsAndNamesTheGaps) {
  const fs::path ad = scratch.path() / "ad.txt";
  // Customer service counts twice, as neither the capital nor the hyphen matters. Staff training
  // counts once although a line break parts its words and one is in capitals.
  write_text(ad,
             "Dispatcher wanted. Customer service, customer-service and STAFF\r\n"
             "training. Research a plus; interviewing too.\n");
  const ProcessResult result =
      resume({"--drive", "A", "--person", "LEE", "--format", "targeted", "--job-ad", ad.string()});
  ASSERT_EQ(result.status, 0) << result.error_output;
  // The choice is reported on the error output, which leaves standard output to the résumé alone.
  EXPECT_NE(result.error_output.find("chosen from the job ad: CUSTOMER SERVICE (named 2 times)"),
            std::string::npos)
      << result.error_output;
  EXPECT_NE(result.error_output.find("chosen from the job ad: STAFF TRAINING (named 1 time)"),
            std::string::npos);
  EXPECT_NE(result.output.find("CUSTOMER SERVICE"), std::string::npos);

  write_text(ad, "Wanted: a pastry chef.\n");
  const ProcessResult none =
      resume({"--drive", "A", "--person", "LEE", "--format", "targeted", "--job-ad", ad.string()});
  // An ad without a known skill counts as bad input, and no résumé without target skills is
  // written in its place.
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.error_output.find("names no skill"), std::string::npos) << none.error_output;
  EXPECT_TRUE(none.output.empty());
}

// Every refusal, with its exit status and what the message names.
TEST_F(ResumeCommand, RefusesBadInputAndDamagedFiles) {
  // One byte over the limit, the smallest file that must be refused.
  const fs::path big_ad = scratch.path() / "big.txt";
  write_text(big_ad, std::string(1024 * 1024 + 1, 'a'));
  struct Case {
    std::vector<std::string> arguments;
    int status;
    const char* said;
  };
  // The messages count the names in --skills from 1, so in "staff training,welding" the second is
  // at fault. "A,B,C,D" must be refused for its number of names, whatever the names are.
  const std::vector<Case> cases{
      {{"--drive", "A", "--person", "NOBODY"}, 2, "no person NOBODY"},
      {{"--drive", "F", "--person", "LEE"}, 2, "--drive wants"},
      {{"--drive", "A", "--person", "LEE", "--to", "doc"}, 2, "--to wants"},
      {{"--drive", "A", "--person", "LEE", "--format", "fancy"}, 2, "--format wants"},
      {{"--drive", "A", "--person", "LEE", "--skills", "COORDINATING"},
       2,
       "need --format targeted"},
      {{"--drive", "A", "--person", "LEE", "--format", "targeted", "--skills", "A,B,C,D"},
       2,
       "at most three"},
      {{"--drive", "A", "--person", "LEE", "--format", "targeted", "--skills", "Juggling"},
       2,
       "--skills, name 1: no catalog"},
      {{"--drive", "A", "--person", "LEE", "--format", "targeted", "--skills",
        "staff training,welding"},
       2,
       "--skills, name 2: the person's history has no experience in WELDING"},
      {{"--drive", "A", "--person", "LEE", "--format", "targeted", "--job-ad", big_ad.string()},
       2,
       "larger than 1 MiB"},
      {{"--all", "--out-dir", "."}, 2, "--all needs --to"},
  };
  for (const Case& c : cases) {
    const ProcessResult result = resume(c.arguments);
    EXPECT_EQ(result.status, c.status) << c.said << ": " << result.error_output;
    EXPECT_NE(result.error_output.find(c.said), std::string::npos) << result.error_output;
    // A refused run must not leave part of a résumé in a pipe or a redirected file.
    EXPECT_TRUE(result.output.empty()) << c.said;
  }
  // One byte cut from the history: the damaged file is named, exit 1.
  fs::resize_file(drive('A') / "LEE.OMN", fs::file_size(drive('A') / "LEE.OMN") - 1);
  // This comes after the table because its cases about skills need LEE's history whole.
  const ProcessResult damaged = resume({"--drive", "A", "--person", "LEE"});
  EXPECT_EQ(damaged.status, 1);
  EXPECT_NE(damaged.error_output.find("A:LEE.OMN is damaged"), std::string::npos)
      << damaged.error_output;
}

TEST_F(ResumeCommand, ACaseloadOverTwoDrivesComposesAllButTheDamagedPerson) {
  fs::create_directories(drive('B'));
  // Both names hold the same sample person, which is why KIM's text below also begins with LEE B.
  // EXAMPLE.
  records::test::sample_person().write(drive('B'), "KIM");
  records::test::sample_person().write(drive('B'), "ZED");
  fs::resize_file(drive('B') / "ZED.OKY", fs::file_size(drive('B') / "ZED.OKY") - 3);
  const fs::path out = scratch.path() / "out";
  fs::create_directories(out);
  const ProcessResult result =
      resume({"--all", "--to", "txt", "--out-dir", out.string(), "--jobs", "2"});
  // One person who fails makes the whole run end with 1, though the others are still written.
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.error_output.find("B:ZED: B:ZED.OKY is damaged"), std::string::npos)
      << result.error_output;
  EXPECT_EQ(result.error_output.find("persons"), std::string::npos) << "no terminal, no progress";
  // The drive letter leads the file name, so persons of the same name on two drives do not
  // overwrite each other.
  for (const char* file : {"A-LEE.TXT", "B-KIM.TXT"}) {
    EXPECT_EQ(read_file(out / file).rfind("LEE B. EXAMPLE", 0), 0u) << file;
  }
  EXPECT_FALSE(fs::exists(out / "B-ZED.TXT"));

  // Without its DMO file ZED no longer counts as a person, so its damaged OKY file, still on the
  // drive, does not make the next run fail.
  fs::remove(drive('B') / "ZED.DMO");
  const ProcessResult one_drive =
      resume({"--all", "--drive", "B", "--to", "md", "--out-dir", out.string()});
  EXPECT_EQ(one_drive.status, 0) << one_drive.error_output;
  EXPECT_TRUE(fs::exists(out / "B-KIM.MD"));
  // The second run writes MD files, so the TXT files of the first cannot hide that --drive B left
  // out drive A.
  EXPECT_FALSE(fs::exists(out / "A-LEE.MD"));
}

}  // namespace
}  // namespace vocato::testing
