/*
 * Checks the printed form of a page at two levels. The PrintedPageLines tests build screen lines
 * and a page by hand and compare the returned text exactly, so the column of each value and dash
 * is part of what they pin down. The parameterised PrintFormPageTest runs print_form_page on a
 * simulated machine with its keys queued beforehand, then compares the prompts seen at each wait,
 * the page counter and the raw printer output.
 */
#include "entry/page_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_support/program_fixture.h"
#include "common/test_support/screen_text.h"
#include "entry/test_support/form_fixture.h"

namespace vocato::entry {
namespace {

using records::FieldDescriptor;
using records::ScreenLine;

// Pads the text to 77 columns. A longer text would make the unsigned subtraction wrap round to a
// huge count, so texts must stay within 77 characters.
ScreenLine line(int row, const std::string& text) {
  return ScreenLine{row, "  ", text + std::string(77 - text.size(), ' '),
                    records::LineRole::normal};
}

std::string spaces(std::size_t n) {
  return std::string(n, ' ');
}

TEST(PrintedPageLines, FillsTheValuesAndDashesUnderThem) {
  const std::vector<ScreenLine> lines = {line(1, " TRAINING"),
                                         line(3, " Year [yy]  Course [c______]"),
                                         line(4, " A line without fields")};
  history::PageState page(
      4, 1,
      testing::field_list({FieldDescriptor::key_field(52, 1, 3),
                           FieldDescriptor::data_field(2, 3, 8, 'y', '-', 15),
                           FieldDescriptor::data_field(7, 3, 21, 'A', '-', 17)}));
  // Fields are numbered from 1 in list order and the key field takes number 1, so the two data
  // fields are 2 and 3.
  page.set_value(2, "05");
  page.set_value(3, "Welding");
  // " TRAINING" is 9 characters, so 34 blanks put the name at column 44 and the 31 dashes end at
  // column 74. The year is 2 wide at column 8 and the course 7 wide at column 21, which leaves 11
  // blanks between their dashes. Row 4 has no field and gets no dashes.
  const std::vector<std::string> expected = {
      " TRAINING" + spaces(34) + "Ann Lee",
      spaces(43) + std::string(31, '-'),
      "",  // row 2 has no screen line
      " Year [05]  Course [Welding]",
      spaces(7) + "--" + spaces(11) + "-------",
      " A line without fields",
  };
  EXPECT_EQ(printed_page_lines(lines, page, "Ann Lee"), expected);
}

// The second page of a position prints secondary skill k beside primary
// skill k, and each field only once.
TEST(PrintedPageLines, SkillsOfAPositionsSecondPageSideBySide) {
  const std::vector<ScreenLine> lines = {line(1, " PAGE 2"), line(4, " 1"), line(5, " 2"),
                                         line(6, " 3"), line(8, " Accomplishment")};
  std::vector<FieldDescriptor> fields = {FieldDescriptor::key_field(20, 5, 1)};
  // The skills at column 4 get numbers 2 to 4 and those at column 39 numbers 5 to 7, so the
  // partner of a field is three places on in the list.
  for (int k = 0; k < 3; ++k)
    fields.push_back(FieldDescriptor::data_field(4, 4 + k, 4, 'S', '-', 15 + 2 * k));
  for (int k = 0; k < 3; ++k)
    fields.push_back(FieldDescriptor::data_field(4, 4 + k, 39, 'S', '-', 21 + 2 * k));
  fields.push_back(FieldDescriptor::key_field(20, 6, 0));
  fields.push_back(FieldDescriptor::data_field(5, 8, 20, 'A', '-', 15));
  history::PageState page(8, 1, testing::field_list(fields));
  // Indexed by field number minus 1; the empty texts stand for the key fields, numbers 1 and 8.
  const char* values[] = {"", "P1", "P2", "P3", "S1", "S2", "S3", "", "Won"};
  for (int number = 2; number <= page.size(); ++number) page.set_value(number, values[number - 1]);

  // The partner starts at column 4 + 35 = 39, so " 1 P1" is followed by 33 blanks. Dashes follow
  // the width of the field, not of its value: "Won" has five. Row 8 lies below the paired rows and
  // prints its field alone.
  const std::vector<std::string> expected = {
      " PAGE 2" + spaces(36) + "X",
      spaces(43) + std::string(31, '-'),
      "",
      "",
      " 1 P1" + spaces(33) + "S1",
      spaces(3) + "----" + spaces(31) + "----",
      " 2 P2" + spaces(33) + "S2",
      spaces(3) + "----" + spaces(31) + "----",
      " 3 P3" + spaces(33) + "S3",
      spaces(3) + "----" + spaces(31) + "----",
      "",
      " Accomplishment    Won",
      spaces(19) + "-----",
  };
  EXPECT_EQ(printed_page_lines(lines, page, "X"), expected);

  // Without a screen line for row 6 its two skills are left out and the
  // rest still prints.
  const std::vector<ScreenLine> damaged = {lines[0], lines[1], lines[2], lines[4]};
  const auto printed = printed_page_lines(damaged, page, "X");
  // Calling back() on an empty vector is undefined, so the test has to stop here if no line came
  // back.
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed.back(), spaces(19) + "-----");
}

struct PrintCase {
  // Becomes part of the GoogleTest name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* label;
  PrintScope scope;
  bool continuous;
  // Starting value of the page counter; 0 makes this the first page of the run, which matters for
  // the extra pause.
  int pages_before;
  // One key for each expected wait, in order.
  std::string keys;
  bool printed;
  std::vector<std::string> prompts;  // row 24 or 22 at each wait
};

// NOLINTNEXTLINE(readability-identifier-naming): the name GoogleTest looks for
void PrintTo(const PrintCase& c, std::ostream* out) {
  *out << c.label;
}

class PrintFormPageTest : public ::testing::TestWithParam<PrintCase> {};

const std::string ready_prompt = spaces(10) + std::string(ready_printer_message);
const std::string exit_prompt = spaces(14) + "Press X to Exit or any other key to continue ...";

TEST_P(PrintFormPageTest, PausesAndAsksAsThePaperNeeds) {
  const PrintCase& c = GetParam();
  vocato::testing::ProgramFixture f;
  GuardedPrinter printer{*f.machine.printer, f.ctx.guard};
  PrintCounters counters{c.pages_before, 0};
  const std::vector<ScreenLine> lines = {line(1, " TITLE")};
  history::PageState page(2, 1, testing::field_list({FieldDescriptor::key_field(50, 1, 1)}));
  // The keys are queued first because print_form_page waits for them before it returns.
  f.machine.type(c.keys);
  const bool printed = print_form_page(printer, f.ctx.toolkit, f.machine.clock.now(), c.continuous,
                                       counters, c.scope, lines, page, "Ann Lee");
  EXPECT_EQ(printed, c.printed);
  std::vector<std::string> prompts;
  for (std::size_t n = 0; n < f.keys.waits(); ++n) {
    const platform::Screen& screen = f.keys.at_wait(n);
    const std::string row24 = vocato::testing::row_text(screen, 24);
    const std::string row22 = vocato::testing::row_text(screen, 22);
    // Row 24 wins when it holds text, otherwise row 22 is taken. Only trailing blanks go, so the
    // indent stays part of the comparison; if both rows are blank, npos + 1 is 0 and the text
    // becomes empty.
    std::string shown = row24.find_first_not_of(' ') != std::string::npos ? row24 : row22;
    shown.erase(shown.find_last_not_of(' ') + 1);
    prompts.push_back(shown);
  }
  EXPECT_EQ(prompts, c.prompts);
  EXPECT_EQ(counters.pages, c.pages_before + (c.printed ? 1 : 0));
  const std::string out = f.machine.printed();
  if (c.printed) {
    EXPECT_NE(out.find(" Data Entry "), std::string::npos) << out;
    EXPECT_NE(out.find(" TITLE" + spaces(37) + "Ann Lee"), std::string::npos) << out;
    // On continuous paper the output opens with a form feed even for the first page; on single
    // sheets it must not.
    EXPECT_EQ(out.starts_with("\f"), c.continuous);
  } else {
    EXPECT_EQ(out, "");
  }
}

// The cases cross scope with paper and add the first-page pause and the X answer. Only printing
// everything on continuous paper runs without a wait, hence its empty key string and prompt list.
INSTANTIATE_TEST_SUITE_P(
    Paper, PrintFormPageTest,
    ::testing::Values(
        // The first page printed on its own pauses once more, before the Exit prompt.
        PrintCase{"first_single_page_on_sheets",
                  PrintScope::one_page,
                  false,
                  0,
                  "kkk",
                  true,
                  {ready_prompt, exit_prompt, ready_prompt}},
        PrintCase{"later_single_page_on_sheets",
                  PrintScope::one_page,
                  false,
                  3,
                  "kk",
                  true,
                  {exit_prompt, ready_prompt}},
        PrintCase{"single_page_on_continuous_paper",
                  PrintScope::one_page,
                  true,
                  2,
                  "k",
                  true,
                  {exit_prompt}},
        PrintCase{
            "x_leaves_without_printing", PrintScope::one_page, true, 2, "x", false, {exit_prompt}},
        PrintCase{"everything_on_sheets",
                  PrintScope::everything,
                  false,
                  0,
                  "kk",
                  true,
                  {exit_prompt, ready_prompt}},
        PrintCase{"everything_on_continuous_paper", PrintScope::everything, true, 0, "", true, {}}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

}  // namespace
}  // namespace vocato::entry
