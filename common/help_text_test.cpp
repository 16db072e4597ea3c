/*
 * Writes help files of numbered records to the fixture's drive 0, so that the text of a line tells
 * which record it came from. The first tests check the page arithmetic and the blank lines for
 * missing records; the last one checks the whole screen of show_help at the moment it waits for a
 * key.
 */
#include "common/help_text.h"

#include <gtest/gtest.h>

#include <string>

#include "common/test_support/program_fixture.h"
#include "common/test_support/screen_text.h"
#include "common/text.h"
#include "common/toolkit.h"
#include "platform/headless/scripted_keys.h"

namespace vocato {
namespace {

using testing::screen_dump;
using testing::text_at;

// Record n reads "Record n", then "#" up to byte 75; the three bytes no
// program reads hold "END".
std::string record_text(int n) {
  std::string text = "Record " + std::to_string(n) + " ";
  text.resize(records::HelpTextRecord::text_width, '#');
  return text;
}

std::string numbered_records(int count) {
  std::string bytes;
  // A record takes 75 + 3 = 78 bytes with no line break, so record n starts at byte 78 * (n - 1).
  for (int n = 1; n <= count; ++n) bytes += record_text(n) + "END";
  return bytes;
}

// The file has to be written before it is opened, because open() turns a missing name into a file
// of blank lines.
HelpTextFile open_help(testing::ProgramFixture& f, const char* name, int records) {
  testing::write_file(f.machine.drive_dir(0) / name, numbered_records(records));
  return HelpTextFile::open(*f.machine.drives, name);
}

TEST(HelpTextFile, PagesAreTwentyRecords) {
  testing::ProgramFixture f;
  const HelpTextFile help = open_help(f, "HELP.DOC", 140);
  const struct {
    int page;
    int line;
    int record;
  } cases[] = {{1, 1, 1},   {1, 20, 20}, {2, 1, 21},   {3, 1, 41},  {3, 2, 42},
               {3, 20, 60}, {5, 1, 81},  {5, 20, 100}, {7, 20, 140}};
  for (const auto& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page) + " line " + std::to_string(c.line));
    EXPECT_EQ(help.page_line(c.page, c.line), record_text(c.record));
    EXPECT_EQ(help.line(c.record), record_text(c.record));
  }
}

TEST(HelpTextFile, ARecordBeyondTheEndIsABlankLine) {
  testing::ProgramFixture f;
  const HelpTextFile help = open_help(f, "HELP.DOC", 3);
  const std::string blank(75, ' ');
  EXPECT_EQ(help.line(4), blank);
  EXPECT_EQ(help.line(1000), blank);
  EXPECT_EQ(help.line(0), blank);
  EXPECT_EQ(help.page_line(2, 1), blank);
  EXPECT_EQ(help.line(3), record_text(3));

  const HelpTextFile missing = HelpTextFile::open(*f.machine.drives, "RESHELP.DOC");
  EXPECT_EQ(missing.line(1), blank);
  EXPECT_FALSE(std::filesystem::exists(f.machine.drive_dir(0) / "RESHELP.DOC"))
      << "only read, a missing file is never made";
}

TEST(ShowHelp, ClearsTheScreenShowsTheLinesOfThePageAndWaits) {
  const struct {
    int page;
    int first_line;
    int prompt_row;
    int first_record;
  } cases[] = {{3, 2, 23, 42}, {5, 1, 23, 81}, {1, 1, 22, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    testing::ProgramFixture f;
    const HelpTextFile help = open_help(f, "ADDHELP.DOC", 100);
    f.ctx.toolkit.print_at(1, 1, "old screen", Role::current, LineEnd::no);
    // Row 21 lies below the page and is no prompt row, so this text goes away only if the whole
    // screen is cleared.
    f.ctx.toolkit.print_at(21, 1, "old screen", Role::current, LineEnd::no);
    f.machine.type("k");
    show_help(f.ctx.toolkit, help, c.page, c.first_line, c.prompt_row);

    ASSERT_EQ(f.keys.waits(), 1u);
    // The screen is judged as it stood during the wait, since the prompt is gone afterwards.
    const auto& shown = f.keys.at_wait(0);
    for (int row = 1; row <= 25; ++row) {
      std::string expected(80, ' ');
      if (row >= c.first_line && row <= 20) {
        // One blank column, 75 characters from column 2 and four blank columns make up the 80.
        expected = " " + record_text(c.first_record + row - c.first_line) + "    ";
      } else if (row == c.prompt_row) {
        // Index 26 is column 27, so the prompt's 25 characters fill columns 27 to 51.
        expected.replace(26, 25, "Press any key to continue");
      }
      EXPECT_EQ(text_at(shown, row, 1, 80), expected) << "row " << row << "\n"
                                                      << screen_dump(shown);
    }
    EXPECT_EQ(text_at(f.machine.screen, c.prompt_row, 1, 80), std::string(80, ' '));
    EXPECT_EQ(f.machine.keys_read(), 1u);
  }
}

}  // namespace
}  // namespace vocato
