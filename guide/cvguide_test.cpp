/*
 * Runs CVGUIDE on a test machine with scripted keys and checks the screen, the printer output and
 * the way the run ended. The fixture writes a HELP.SCN whose lines name their own page and row, so
 * a test can tell from the text alone which line landed where. A test may replace that file or
 * change the session first, then calls run(), which plays the program from its start. Screen
 * checks after End::keys_out see the screen as it stood when the program wanted another key.
 */
#include "guide/cvguide.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/test_support/program_harness.h"
#include "common/test_support/program_scenario.h"
#include "common/test_support/screen_region.h"
#include "common/test_support/screen_text.h"
#include "common/text.h"
#include "platform/test_support/scratch_directory.h"
#include "records/screen_record.h"

namespace vocato::guide {
namespace {

using vocato::testing::printed_lines;

// One page of the sample: the rows of its lines, each reading "PAGE n ROW r".
struct SamplePage {
  int page;
  std::vector<int> rows;
};

std::string line_text(int page, int row) {
  return "PAGE " + std::to_string(page) + " ROW " + std::to_string(row);
}

// HELP.SCN: per page a head record with the line count, then the lines.
std::string help_screen_file(const std::vector<SamplePage>& pages) {
  std::string bytes;
  const auto append = [&](const records::ScreenRecord& record) {
    bytes.append(record.bytes().begin(), record.bytes().end());
  };
  for (const SamplePage& p : pages) {
    append(records::ScreenRecord::header(p.page, 'A', static_cast<int>(p.rows.size())));
    for (const int row : p.rows) {
      append(records::ScreenRecord::text_line(p.page, row, "  ", line_text(p.page, row)));
    }
  }
  return bytes;
}

std::vector<SamplePage> all_pages(const std::vector<int>& rows) {
  std::vector<SamplePage> pages;
  for (int page = 1; page <= 17; ++page) pages.push_back({page, rows});
  return pages;
}

// How a run of CVGUIDE ended: handed over to the main menu, waiting for a
// key when the keys ran out, or the end of the run.
enum class End { hub, keys_out, run_ended };

class GuideTest : public ::testing::Test {
 protected:
  // The session and the sample set here are defaults that a test can change before run().
  // ADDHELP.DOC gets 120 numbered entries of 78 characters without line ends, so the number on the
  // screen tells which part of the file was shown.
  GuideTest() {
    scenario.add_start("START", "CVGUIDE");
    scenario.add("CVGUIDE", run_cvguide);
    scenario.add_recorder("CVHUB");
    session = vocato::testing::person_chosen_session();
    with_sample(all_pages({3, 10, 20}));
    std::string add_help;
    for (int n = 1; n <= 120; ++n) add_help += padded("ADD " + std::to_string(n), 78);
    vocato::testing::write_file(machine.drive_dir(0) / "ADDHELP.DOC", add_help);
  }

  void with_sample(const std::vector<SamplePage>& pages) {
    vocato::testing::write_file(machine.drive_dir(0) / "HELP.SCN", help_screen_file(pages));
  }

  // Runs CVGUIDE from its start with `session`.
  End run(std::string_view keys) {
    scenario.start_session = session;
    const auto outcome = scenario.run("START", keys);
    if (outcome.keys_ran_out) return End::keys_out;
    return scenario.recorded_program() == "CVHUB" ? End::hub : End::run_ended;
  }

  std::string text(int row, int first, int last) const {
    return vocato::testing::text_at(machine.screen, row, first, last);
  }
  ::testing::AssertionResult shows(int row, int col, std::string_view expected) const {
    return vocato::testing::screen_shows(machine.screen, row, col, expected);
  }
  std::string colours(int row, int col) const {
    return vocato::testing::colours_at(machine.screen, row, col);
  }
  std::string dump() const { return vocato::testing::screen_dump(machine.screen); }
  // The rows of the screen that hold anything above the review menu.
  std::vector<int> rows_in_use() const {
    // Rows 22 and below are left out because the review menu stands on row 22 and its messages on
    // row 23.
    std::vector<int> rows;
    for (int row = 1; row <= 21; ++row) {
      if (vocato::testing::row_text(machine.screen, row) != std::string(80, ' ')) {
        rows.push_back(row);
      }
    }
    return rows;
  }

  // Must stay declared before scenario, which is initialized with it: members are built in the
  // order of their declaration.
  vocato::testing::Machine machine;
  vocato::testing::ProgramScenario scenario{machine};
  SessionBlock session;
};

TEST_F(GuideTest, HelpMenuInItsFrame) {
  ASSERT_EQ(run(""), End::keys_out);
  // In code page 437 these bytes are the upper left and lower right corners of a double-line
  // frame.
  EXPECT_EQ(text(6, 4, 4), "\xC9") << dump();
  EXPECT_EQ(text(17, 74, 74), "\xBC");
  EXPECT_TRUE(shows(6, 30, " Vocato!   Help "));
  EXPECT_EQ(colours(6, 30), "14/4");
  EXPECT_TRUE(shows(10, 25, " Review Lee B. Example "));
  EXPECT_TRUE(shows(11, 25, " Print Lee B. Example "));
  EXPECT_TRUE(shows(12, 25, " How to get Help "));
  EXPECT_TRUE(shows(13, 25, " Quit "));
  EXPECT_EQ(colours(10, 26), "14/4");
}

TEST_F(GuideTest, ReviewShowsEachLineAtItsRow) {
  with_sample(all_pages({1, 7, 21}));
  // R opens the review on page 1 and F goes on to page 2, hence the 2 in the expected line. Rows 1
  // and 21 are the outermost rows that rows_in_use() looks at.
  ASSERT_EQ(run("RF"), End::keys_out);
  EXPECT_EQ(rows_in_use(), (std::vector<int>{1, 7, 21})) << dump();
  EXPECT_EQ(text(7, 1, 77), padded(line_text(2, 7), 77));
  EXPECT_TRUE(shows(22, 2, "      Forward Page      "));
  EXPECT_TRUE(shows(22, 27, "        Back Page        "));
}

// Keys in the review and the page shown after them.
struct ReviewCase {
  // The keys are typed after the R that opens the review.
  const char* keys;
  int page;
  bool refused;  // the not-available message is showing
};

// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const ReviewCase& c, std::ostream* os) {
  *os << "R" << c.keys;
}

class GuideReview : public GuideTest, public ::testing::WithParamInterface<ReviewCase> {};

// At page 1, <PgUp> and B change nothing and show no message, while Enter on the Back Page item
// brings the message up. The last case steps back from page 17 to 16 and must end without it.
TEST_P(GuideReview, StaysBetweenPage1And17) {
  const ReviewCase& c = GetParam();
  ASSERT_EQ(run(std::string("R") + c.keys), End::keys_out);
  EXPECT_EQ(text(3, 1, 20), padded(line_text(c.page, 3), 20)) << c.keys << "\n" << dump();
  const std::string message = "More information is needed before this option is available.";
  // Compared in both directions: a message showing where none is expected fails as well as a
  // missing one.
  EXPECT_EQ(bool(shows(23, 10, message)), c.refused) << c.keys << "\n" << dump();
}

INSTANTIATE_TEST_SUITE_P(
    Guide, GuideReview,
    ::testing::Values(ReviewCase{"", 1, false}, ReviewCase{"<PgUp>B", 1, false},
                      ReviewCase{"<Right><Enter>", 1, true}, ReviewCase{"F<PgDn>", 3, false},
                      ReviewCase{"FB", 1, false}, ReviewCase{"FFFFFFFFFFFFFFFF", 17, true},
                      ReviewCase{"FFFFFFFFFFFFFFFF<PgDn>F<Enter>", 17, true},
                      ReviewCase{"FFFFFFFFFFFFFFFF<PgUp>", 16, false}));

TEST_F(GuideTest, APageThatIsMissingOrHasNoLinesIsEmpty) {
  std::vector<SamplePage> pages = all_pages({3, 10, 20});
  pages.erase(pages.begin() + 2);  // no head record for page 3
  // The erase has moved the later pages down by one, so index 2, which held page 3, now holds page
  // 4.
  pages[2].rows.clear();           // page 4 with a line count of 0
  with_sample(pages);
  ASSERT_EQ(run("RFF"), End::keys_out);
  EXPECT_EQ(rows_in_use(), std::vector<int>{}) << dump();
  ASSERT_EQ(run("RFFF"), End::keys_out);
  EXPECT_EQ(rows_in_use(), std::vector<int>{}) << dump();
  // One more F reaches page 5, which is intact: empty pages do not stop the paging or shift the
  // pages after them.
  ASSERT_EQ(run("RFFFF"), End::keys_out);
  EXPECT_EQ(rows_in_use(), (std::vector<int>{3, 10, 20})) << dump();
}

// The first Q closes the review and the second is the menu's own hot letter, so "RFQ" waits in the
// menu and "RQQ" reaches the hub.
TEST_F(GuideTest, QuitLeavesTheReviewForTheMenuAndTheMenuForTheHub) {
  ASSERT_EQ(run("RFQ"), End::keys_out);
  EXPECT_TRUE(shows(6, 30, " Vocato!   Help ")) << dump();
  EXPECT_EQ(colours(10, 26), "14/4") << "the menu starts on its first item";
  EXPECT_EQ(run("RQQ"), End::hub);
}

TEST_F(GuideTest, HowToGetHelpShowsPage5OfTheDataEntryHelp) {
  ASSERT_EQ(run("H"), End::keys_out);
  // With 20 entries to a page, pages 1 to 4 take up entries 1 to 80, so page 5 runs from 81 on row
  // 1 to 100 on row 20.
  EXPECT_EQ(text(1, 1, 8), " ADD 81 ") << dump();
  EXPECT_EQ(text(20, 1, 9), " ADD 100 ");
  EXPECT_EQ(text(21, 1, 9), std::string(9, ' '));
  EXPECT_TRUE(shows(23, 27, "Press any key to continue"));
  // The added space answers the key prompt, and the menu must then be drawn on a cleared screen.
  ASSERT_EQ(run("H "), End::keys_out);
  EXPECT_TRUE(shows(6, 30, " Vocato!   Help ")) << dump();
  EXPECT_EQ(text(1, 1, 8), std::string(8, ' '));
}

TEST_F(GuideTest, PrintsEveryPageWithTheRowsCountedOnFromTheLastPrintedRow) {
  session.continuous_paper = 1;
  with_sample(all_pages({3, 10, 20}));
  // The space answers the prompt that comes before printing; on continuous paper no further key is
  // needed.
  ASSERT_EQ(run("P "), End::keys_out);
  const std::string printed = machine.printed();
  std::vector<std::string> page_1(20, "");
  // Row r is entry r - 1 of the list: rows 3, 10 and 20 land at 2, 9 and 19, and the form feed
  // follows at 20.
  page_1[2] = padded(line_text(1, 3), 77);
  page_1[9] = padded(line_text(1, 10), 77);
  page_1[19] = padded(line_text(1, 20), 77);
  const auto lines = printed_lines(printed);
  ASSERT_GE(lines.size(), 21u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 20), page_1);
  EXPECT_EQ(lines[20], "\f");
  // Page 2's first row is above the last row of page 1: it follows at once.
  EXPECT_EQ(lines[21], padded(line_text(2, 3), 77));
  EXPECT_EQ(lines[22], "");
  // Rows 3 and 10 are seven lines apart, so the second line of page 2 comes at 21 + 7 = 28.
  EXPECT_EQ(lines[28], padded(line_text(2, 10), 77));
  std::size_t form_feeds = 0;
  for (const char c : printed) form_feeds += c == '\f' ? 1 : 0;
  EXPECT_EQ(form_feeds, 17u);
  EXPECT_EQ(printed.substr(printed.size() - 3), "\f\r\n");
  EXPECT_TRUE(shows(10, 25, " Review Lee B. Example ")) << "the menu comes back\n" << dump();

  // A second printing starts again from row 0.
  ASSERT_EQ(run("P P "), End::keys_out);
  // The printer text grows over the runs, so the first run's part is cut off. Two equal copies
  // remain only if the row count does not carry over from one printing to the next.
  EXPECT_EQ(machine.printed().substr(printed.size()), printed + printed);
}

TEST_F(GuideTest, PrintCarriesTheRowAcrossPagesDownwardsToo) {
  session.continuous_paper = 1;
  with_sample({{1, {5}}, {2, {8}}});
  ASSERT_EQ(run("P "), End::keys_out);
  const auto lines = printed_lines(machine.printed());
  // Page 1: four empty lines and row 5; page 2 goes on from row 5 to row 8.
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[4], padded(line_text(1, 5), 77));
  EXPECT_EQ(lines[5], "\f");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "");
  // Were the rows counted from the top again, seven empty lines would come before row 8 and it
  // would stand at 13.
  EXPECT_EQ(lines[8], padded(line_text(2, 8), 77));
  EXPECT_EQ(lines[9], "\f");
}

TEST_F(GuideTest, OnSingleSheetsPrintingWaitsAfterEachPageAndXEndsIt) {
  // The default session prints on single sheets: the space starts the printing, and the keys run
  // out at the wait after page 1.
  ASSERT_EQ(run("P "), End::keys_out);
  EXPECT_TRUE(shows(23, 15, "Press X to Exit or any other key to continue ...")) << dump();
  EXPECT_EQ(printed_lines(machine.printed()).size(), 22u) << "page 1 and its form feed";

  struct Case {
    const char* keys;
    std::size_t form_feeds;
  };
  // One space starts the printing and each further one lets another page through: in "P  X" the
  // second space passes the wait after page 1, and X ends it after page 2. Lower and upper case x
  // both count.
  for (const Case& c : {Case{"P x", 1}, Case{"P  X", 2}, Case{"P                  ", 17}}) {
    // The runs before have already printed, so only the text after this point belongs to the case.
    const std::size_t before = machine.printed().size();
    ASSERT_EQ(run(c.keys), End::keys_out);
    const std::string printed = machine.printed().substr(before);
    std::size_t form_feeds = 0;
    for (const char ch : printed) form_feeds += ch == '\f' ? 1 : 0;
    EXPECT_EQ(form_feeds, c.form_feeds) << c.keys;
    EXPECT_EQ(colours(10, 26), "14/4") << c.keys << ": back in the menu\n" << dump();
  }
}

TEST_F(GuideTest, QAtTheFirstPrintingPromptPrintsNothing) {
  for (const char* keys : {"PQ", "Pq"}) {
    ASSERT_EQ(run(keys), End::keys_out);
    // The printer text covers both runs, so the check in the second round also holds for the
    // first.
    EXPECT_EQ(machine.printed(), "") << keys;
    EXPECT_EQ(text(22, 2, 20), std::string(19, ' ')) << dump();
  }
}

TEST_F(GuideTest, AFatalDiskErrorEndsTheRunWithTheHelpProgramsOwnWords) {
  // The fault hits the open of HELP.SCN, which R brings about on the way into the review.
  machine.faults.fail(platform::Operation::open, "HELP.SCN", 61);
  // The message waits for a key before the run ends.
  ASSERT_EQ(run("R "), End::run_ended);
  std::string screen;
  // The rows are joined without line ends, so the words are found on whichever row the message
  // stands.
  for (int row = 1; row <= 24; ++row) screen += vocato::testing::row_text(machine.screen, row);
  EXPECT_NE(screen.find("       use `V' to start Vocato! "), std::string::npos) << dump();
}

}  // namespace
}  // namespace vocato::guide
