/*
 * Checks the printed list line by line, mostly by running the catalog program with P and the keys
 * for its prompts and splitting the printer's output into lines. A page is 57 lines, 7 of header
 * and 50 of body, and the positions used below follow from that. Both paper settings are covered:
 * continuous paper prints straight through with form feeds, single sheets wait for a key before
 * each later page.
 */
#include "skills/skills_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "skills/test_support/catalog_fixture.h"

namespace vocato::skills::test {
namespace {

using vocato::testing::printed_lines;

// A skill in its 25-character print field.
std::string field(const std::string& name) {
  // Also stands for a free slot: field("") is 25 blanks, which are really printed and count in the
  // comparison.
  return padded(name, 25);
}

TEST(SkillSetsLine, NamesTheCatalogsUpToTheFirstBlankGroup) {
  struct Case {
    const char* codes;
    const char* line;
  };
  // Each string is three groups of two characters. A blank group or an unknown code such as 99
  // ends the list, so in "05  12" the last group is not named although it is a valid code.
  for (const Case& c : {Case{"      ", "Skill Sets: Baseset"},
                        Case{"0512  ", "Skill Sets: Baseset, Business, Health"},
                        Case{"012507", "Skill Sets: Baseset, Adm/Mgt, Transprt, Computer"},
                        Case{"05  12", "Skill Sets: Baseset, Business"},
                        Case{"0599  ", "Skill Sets: Baseset, Business"}}) {
    records::HeaderRecord header;
    for (std::size_t g = 1; g <= 3; ++g) {
      header.set_catalog_code(static_cast<int>(g),
                              std::string_view(c.codes).substr(2 * (g - 1), 2));
    }
    EXPECT_EQ(skill_sets_line(header), c.line) << c.codes;
  }
}

TEST_F(CatalogTest, PrintsTwoColumnsAndTheUserCatalogOnPage1AndThreeColumnsAfter) {
  with_tables(120, {"JUGGLING", "", "KNITTING"});
  with_catalog_codes("0512  ");
  session.continuous_paper = 1;
  ASSERT_EQ(run("P "), End::keys_out);
  const auto lines = printed_lines(machine.printed());
  // Two pages of a 7-line header and 50 lines, the form-feed line between.
  ASSERT_EQ(lines.size(), 57u + 1u + 57u + 1u) << machine.printed();
  EXPECT_EQ(lines.back(), "") << "no form feed after the last page";

  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "Date : 12-22-2026" + std::string(12, ' ') + "V o c a t o ! (tm)" +
                          std::string(22, ' ') + "Page  1");
  EXPECT_EQ(lines[2], "Time : 10:30:00");
  EXPECT_EQ(lines[3], std::string(26, ' ') + "Skills List for: Ann Lee ");
  EXPECT_EQ(lines[4], std::string(20, ' ') + "Skill Sets: Baseset, Business, Health");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], std::string(80, '-'));

  const auto page_1 = [&](std::size_t line) { return lines[6 + line]; };
  EXPECT_EQ(page_1(1), "  " + field("SKILL 001") + field("SKILL 051") + "'Users Catalog'");
  EXPECT_EQ(page_1(2), "  " + field("SKILL 002") + field("SKILL 052") + "---------------");
  EXPECT_EQ(page_1(3), "  " + field("SKILL 003") + field("SKILL 053"));
  EXPECT_EQ(page_1(4), "  " + field("SKILL 004") + field("SKILL 054") + field("JUGGLING"));
  EXPECT_EQ(page_1(5), "  " + field("SKILL 005") + field("SKILL 055") + field(""));
  EXPECT_EQ(page_1(13), "  " + field("SKILL 013") + field("SKILL 063") + field(""));
  EXPECT_EQ(page_1(14), "  " + field("SKILL 014") + field("SKILL 064"));
  EXPECT_EQ(page_1(50), "  " + field("SKILL 050") + field("SKILL 100"));

  EXPECT_EQ(lines[57], "\f");
  EXPECT_EQ(lines[59].substr(lines[59].size() - 7), "Page  2");
  const auto page_2 = [&](std::size_t line) { return lines[64 + line]; };
  EXPECT_EQ(page_2(1), "  " + field("SKILL 101"));
  EXPECT_EQ(page_2(20), "  " + field("SKILL 120"));
  EXPECT_EQ(page_2(21), "  ");
  EXPECT_EQ(page_2(50), "  ");
}

TEST_F(CatalogTest, PrintsThreeColumnsOfFiftyFromPage2On) {
  with_tables(400);
  session.continuous_paper = 1;
  ASSERT_EQ(run("P "), End::keys_out);
  const auto lines = printed_lines(machine.printed());
  ASSERT_EQ(lines.size(), 3u * 57u + 2u + 1u) << "pages 1-100, 101-250 and 251-400";
  EXPECT_EQ(lines[65], "  " + field("SKILL 101") + field("SKILL 151") + field("SKILL 201"));
  EXPECT_EQ(lines[172], "  " + field("SKILL 300") + field("SKILL 350") + field("SKILL 400"));
}

TEST_F(CatalogTest, ShortPage1KeepsTheUserCatalogInItsColumn) {
  with_tables(2, {"JUGGLING"});
  session.continuous_paper = 1;
  ASSERT_EQ(run("P "), End::keys_out);
  const auto lines = printed_lines(machine.printed());
  ASSERT_EQ(lines.size(), 58u);
  // The second column has no skills, yet its 25 positions stay blank and the user catalog does not
  // slide to the left.
  EXPECT_EQ(lines[7], "  " + field("SKILL 001") + std::string(25, ' ') + "'Users Catalog'");
  EXPECT_EQ(lines[10], "  " + std::string(50, ' ') + field("JUGGLING"));
  EXPECT_EQ(lines[20], "  ");
}

TEST_F(CatalogTest, OnSingleSheetsEachLaterPageWaitsAndQStopsThePrinting) {
  with_tables(120);
  ASSERT_EQ(run("P "), End::keys_out);
  EXPECT_EQ(text_from(24, 2, 77),
            "Please ready your printer...Press 'Q' to quit or any other key to continue...")
      << dump();
  // 57 lines and the empty text after the last line end; page 2 has not begun.
  EXPECT_EQ(printed_lines(machine.printed()).size(), 58u) << "page 1 only, while waiting";

  // The printer's output adds up over the runs, so the second run is judged only by what comes
  // after this point.
  const std::size_t first_run = machine.printed().size();
  // The space answers the first prompt and q the pause before page 2; the small letter must count
  // as Q, and the prompt row is cleared.
  ASSERT_EQ(run("P q"), End::keys_out);
  EXPECT_EQ(text_from(24, 2, 20), std::string(20, ' ')) << dump();
  EXPECT_EQ(printed_lines(machine.printed().substr(first_run)).size(), 58u) << "page 1 only";
}

TEST_F(CatalogTest, OnSingleSheetsAnyOtherKeyPrintsThePageWithoutAFormFeed) {
  with_tables(120);
  ASSERT_EQ(run("P  "), End::keys_out);
  const std::string printed = machine.printed();
  EXPECT_EQ(printed.find('\f'), std::string::npos);
  // One line fewer than on continuous paper, where the form feed takes a line of its own between
  // the pages.
  EXPECT_EQ(printed_lines(printed).size(), 57u + 57u + 1u);
}

TEST_F(CatalogTest, NothingIsPrintedWhenTheFirstPromptIsRefusedOrThereAreNoSkills) {
  struct Case {
    int m;
    const char* keys;
  };
  // The printer stays empty through all three cases, so output from any one of them would fail the
  // check. The last case accepts the prompt but has no skills.
  for (const Case& c : {Case{5, "PQ"}, Case{5, "Pq"}, Case{0, "P "}}) {
    with_tables(c.m);
    ASSERT_EQ(run(c.keys), End::keys_out) << c.keys;
    EXPECT_EQ(machine.printed(), "") << c.m << " " << c.keys;
    EXPECT_EQ(colours(23, 52), bar) << "back on the command line, on Print\n" << dump();
  }
}

}  // namespace
}  // namespace vocato::skills::test
