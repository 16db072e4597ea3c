/*
 * Checks how résumé records become printer output: how many lines must stay together, what heads
 * the first and later pages, and where a page ends. The PrintTest cases build records with the
 * fixture helpers, send them through print_resume on a simulated machine, and compare the captured
 * bytes after printed_lines has split them into a vector. Page breaks are then located by
 * searching for the "<FF>" marker, so line positions count from it.
 */
#include "output/resume_printing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_support/program_fixture.h"
#include "common/test_support/screen_text.h"
#include "output/test_support/output_fixture.h"

namespace vocato::output {
namespace {

using test::blank;
using test::header_lines;
using test::join;
using test::line;
using test::numbered_lines;

// The printed lines, split at the line ends; a form feed stands alone.
std::vector<std::string> printed_lines(const std::string& printed) {
  std::vector<std::string> lines;
  std::string current;
  for (std::size_t i = 0; i < printed.size(); ++i) {
    // Text still pending when a form feed comes becomes a line of its own first, so "a\f" gives
    // "a" and "<FF>". After a line end nothing is pending, and no extra empty line appears before
    // the marker.
    if (printed[i] == '\f') {
      if (!current.empty()) lines.push_back(current);
      lines.push_back("<FF>");
      current.clear();
    } else if (printed.compare(i, 2, "\r\n") == 0) {
      lines.push_back(current);
      current.clear();
      ++i;
    } else {
      current += printed[i];
    }
  }
  // An empty remainder is not a line: output that ends in a line end or a form feed adds nothing
  // here.
  if (!current.empty()) lines.push_back(current);
  return lines;
}

TEST(KeepTogether, CountsTheBlockAfterABlankOrFlaggedLine) {
  struct Case {
    const char* name;
    ResumeLines lines;
    int count;  // of the block after record 1
  };
  // Each sum lists its parts in the order of the name. In the first case 2 + 1 + 2 gives 5
  // although the heading's block_lines is 3, so the expected count is not simply that field.
  const Case cases[] = {
      {"a heading, its first flagged line and the lines up to a blank",
       {blank(), line('_', "EXPERIENCE:", 3), line('1', "2019-Present"), line(' ', "a"),
        line(' ', "b"), blank()},
       2 + 1 + 2},
      {"a blank, then a flagged line",
       {blank(), blank(), line('1', "x"), line(' ', "y")},
       1 + 1 + 1},
      {"ordinary lines up to a flagged one, and its blank line",
       {blank(), line(' ', "a"), line('1', "b")},
       1 + 1},
      {"the end of the résumé", {blank(), line(' ', "a")}, 1},
      {"nothing after", {blank()}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keep_together_lines(c.lines, 1), c.count) << c.name;
  }
}

class PrintTest : public ::testing::Test {
 protected:
  std::vector<std::string> print(const ResumeLines& lines, bool continuous_paper,
                                 std::string_view keys = "") {
    // The keys go in before printing starts, because print_resume runs to its end within this call
    // and a pause for a new sheet must find its key waiting.
    f.machine.type(keys);
    GuardedPrinter printer(f.platform.printer, f.ctx.guard);
    print_resume(printer, f.ctx.toolkit, lines, continuous_paper);
    return printed_lines(f.machine.printed());
  }

  testing::ProgramFixture f;
};

TEST_F(PrintTest, TheFirstPageHasTheNameAndTheHeader) {
  const auto printed = print(join({header_lines(), {blank(), line(' ', "body")}}), true);
  // Of the four empty lines before the body, the first three also stand on a page without a
  // leading blank record; the fourth is the blank() record itself.
  const std::vector<std::string> expected{
      "",
      std::string(35, ' ') + "LEE B. EXAMPLE" + std::string(30, ' '),  // 79 characters
      "                                   12 HARBOUR ROAD",
      "                             SPRINGFIELD, IL 62701-1234",
      "",
      "",
      "",
      "",
      "     body",
      "<FF>",
  };
  EXPECT_EQ(printed, expected);
}

TEST_F(PrintTest, LaterPagesHaveTheirNumberAndTheNameLine) {
  // An empty line, the name, 3 header lines and 2 empty ones: 7 lines; 50
  // body lines bring the page to 57, past 56, so line 51 starts page 2.
  const auto printed = print(join({header_lines(), numbered_lines(60)}), true);
  const auto page_break = std::find(printed.begin(), printed.end(), "<FF>");
  // The assertion stops the test when there is no form feed, since the lines below step back and
  // forth from page_break.
  ASSERT_NE(page_break, printed.end());
  EXPECT_EQ(*(page_break - 1), "     line 50");
  EXPECT_EQ(std::distance(printed.begin(), page_break), 57);
  const std::vector<std::string> next(page_break + 1, page_break + 6);
  // Five lines head page 2, with the name line repeated exactly as on page 1, so the body resumes
  // at the sixth line after the form feed.
  EXPECT_EQ(next,
            (std::vector<std::string>{"", std::string(69, ' ') + "Page  2", printed[1], "", ""}));
  EXPECT_EQ(*(page_break + 6), "     line 51");
  EXPECT_EQ(printed.back(), "<FF>");
}

TEST_F(PrintTest, AHeadingAndItsBlockStartANewPageTogether) {
  // 45 lines, then the heading's two blank lines, the heading and 9 lines:
  // at the second blank line the block after it does not fit the page.
  const ResumeLines lines =
      join({header_lines(),
            numbered_lines(45),
            {blank(), blank(), line('_', "EXPERIENCE:", 1), line('1', "entry")},
            numbered_lines(8, 46)});
  const auto printed = print(lines, true);
  const auto page_break = std::find(printed.begin(), printed.end(), "<FF>");
  ASSERT_NE(page_break, printed.end());
  EXPECT_EQ(*(page_break - 2), "     line 45");
  EXPECT_EQ(*(page_break - 1), "");
  // The five heading lines of page 2 are skipped. The second blank record opens the body there,
  // and the empty line between the heading and "entry" has no record of its own: it comes from the
  // flag '1'.
  EXPECT_EQ(std::vector<std::string>(page_break + 6, page_break + 11),
            (std::vector<std::string>{"", "     EXPERIENCE:", "", "     entry", "     line 46"}));
}

TEST_F(PrintTest, OnSingleSheetsThePrintingPausesForEachNewPage) {
  const auto printed = print(join({header_lines(), numbered_lines(60)}), false, "<Space>");
  EXPECT_EQ(std::count(printed.begin(), printed.end(), "<FF>"), 1) << "only the last form feed";
  // The 60 lines need two pages, so there is one change of sheet and one wait.
  EXPECT_EQ(f.keys.waits(), 1u);
  // Columns 27 to 51 are 25 positions, exactly the length of the message.
  EXPECT_EQ(testing::text_at(f.keys.at_wait(0), 23, 27, 51), "Press any key to continue");
}

}  // namespace
}  // namespace vocato::output
