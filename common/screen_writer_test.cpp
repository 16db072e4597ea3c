/*
 * Drives the screen output of Toolkit and checks the result cell by cell: characters, colours and
 * cursor position on the virtual screen. Each test, and each case of a table, builds its own
 * ProgramFixture, so no colours, cursor or text carry over. Output goes in through f.ctx.toolkit
 * and is read back from f.machine.screen. Tests that must show which cells stay untouched first
 * fill the screen with 'x'. Rows and columns count from 1.
 */
#include "common/screen_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "common/test_support/program_fixture.h"
#include "common/test_support/screen_region.h"
#include "common/test_support/screen_text.h"
#include "common/toolkit.h"
#include "platform/cp437.h"
#include "platform/headless/scripted_keys.h"

namespace vocato {
namespace {

using testing::colours_at;
using testing::screen_dump;
using testing::text_at;

// text_at gives one PC-character byte per cell. The conversion allows box glyphs to be written as
// UTF-8 literals in the expected text, but the result may then hold more bytes than columns.
std::string utf8_at(const platform::Screen& screen, int row, int first, int last) {
  return platform::cp437_to_utf8(text_at(screen, row, first, last));
}

// Works on whole pieces because a glyph such as "═" takes several bytes in UTF-8, which the
// std::string(count, char) constructor cannot repeat.
std::string repeated(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Puts the cells on the screen directly, not through the Toolkit, in colours 7/0. These differ
// from the 1/0 and 0/11 that the tests expect of freshly written cells.
void fill_screen(platform::Screen& screen, char c) {
  for (int row = 1; row <= platform::Screen::rows; ++row) {
    for (int col = 1; col <= platform::Screen::cols; ++col) {
      screen.put(row, col, platform::Cell{static_cast<std::uint8_t>(c), 7, 0});
    }
  }
}

// Every role is written after set_colours(5, 1), a pair that is neither a role's nor the normal
// one. Column 12 must then show 2/0, which tells a reset to the normal colours apart from a return
// to 5/1.
TEST(ScreenWriter, EachRoleWritesInItsColoursAndLeavesTheNormalOnesSet) {
  const struct {
    Role role;
    const char* colours;
  } cases[] = {
      {Role::emphasis, "14/0"}, {Role::bar, "14/4"},   {Role::unavailable, "0/4"},
      {Role::field, "0/11"},    {Role::data, "15/11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colours);
    testing::ProgramFixture f;
    Toolkit& tk = f.ctx.toolkit;
    tk.set_colours(5, 1);
    tk.print_at(3, 10, "AB", c.role, LineEnd::no);
    // Role::current adds no colours of its own, so "C" reveals what the role's print left set.
    tk.print("C", Role::current, LineEnd::no);
    EXPECT_EQ(text_at(f.machine.screen, 3, 10, 12), "ABC");
    EXPECT_EQ(colours_at(f.machine.screen, 3, 10), c.colours);
    EXPECT_EQ(colours_at(f.machine.screen, 3, 11), c.colours);
    EXPECT_EQ(colours_at(f.machine.screen, 3, 12), "2/0") << "normal colours after the role";
  }
}

TEST(ScreenWriter, CurrentRoleKeepsTheColoursSetBefore) {
  testing::ProgramFixture f;
  Toolkit& tk = f.ctx.toolkit;
  tk.set_colours(5, 1);
  tk.print_at(3, 10, "A", Role::current, LineEnd::no);
  tk.print("B", Role::current, LineEnd::no);
  EXPECT_EQ(colours_at(f.machine.screen, 3, 10), "5/1");
  EXPECT_EQ(colours_at(f.machine.screen, 3, 11), "5/1");
  // Each setter is followed by one letter in the next column, so columns 12 to 15 keep a record of
  // the colours after emphasis, data, frame and normal in turn.
  tk.set_emphasis();
  tk.print("C", Role::current, LineEnd::no);
  tk.set_data();
  tk.print("D", Role::current, LineEnd::no);
  tk.set_frame();
  tk.print("E", Role::current, LineEnd::no);
  tk.set_normal();
  tk.print("F", Role::current, LineEnd::no);
  EXPECT_EQ(colours_at(f.machine.screen, 3, 12), "14/0");
  EXPECT_EQ(colours_at(f.machine.screen, 3, 13), "15/11");
  EXPECT_EQ(colours_at(f.machine.screen, 3, 14), "1/0");
  EXPECT_EQ(colours_at(f.machine.screen, 3, 15), "2/0");
}

TEST(ScreenWriter, ALineEndMovesToColumnOneOfTheNextRow) {
  testing::ProgramFixture f;
  Toolkit& tk = f.ctx.toolkit;
  const auto& screen = f.machine.screen;
  // Without a LineEnd argument the call ends the line. The cursor goes to column 1, not back to
  // the starting column 10, and the next print depends on that position.
  tk.print_at(5, 10, "AB");
  EXPECT_EQ(screen.cursor_row(), 6);
  EXPECT_EQ(screen.cursor_col(), 1);
  tk.print("CD", Role::emphasis);
  EXPECT_EQ(text_at(screen, 6, 1, 2), "CD");
  EXPECT_EQ(screen.cursor_row(), 7);
  tk.print_at(8, 10, "EF", Role::current, LineEnd::no);
  EXPECT_EQ(screen.cursor_row(), 8);
  // "EF" fills columns 10 and 11, so the cursor waits at 12 and "GH" joins on without a gap.
  EXPECT_EQ(screen.cursor_col(), 12);
  tk.print("GH", Role::current, LineEnd::no);
  EXPECT_EQ(text_at(screen, 8, 10, 13), "EFGH");
}

TEST(ScreenWriter, TextReachingColumn80WrapsOnlyWhenMoreFollows) {
  testing::ProgramFixture f;
  Toolkit& tk = f.ctx.toolkit;
  const auto& screen = f.machine.screen;
  // Exactly to column 80, then a line end: the next row, not the one after it.
  tk.print_at(3, 71, "0123456789");
  // Ten characters from column 71 fill 71 to 80. If the wrap happened as soon as column 80 was
  // filled, the line end would come on top of it and leave the cursor on row 5.
  EXPECT_EQ(screen.cursor_row(), 4) << screen_dump(screen);
  EXPECT_EQ(screen.cursor_col(), 1);
  // Past column 80 the text goes on at column 1 of the next row.
  tk.print_at(6, 79, "ABCD", Role::current, LineEnd::no);
  EXPECT_EQ(text_at(screen, 6, 79, 80), "AB");
  EXPECT_EQ(text_at(screen, 7, 1, 2), "CD");
  // "AB" takes columns 79 and 80 of row 6 and "CD" columns 1 and 2 of row 7, which leaves the
  // cursor at column 3.
  EXPECT_EQ(screen.cursor_col(), 3);
}

TEST(ScreenWriter, ALineEndOnRow24ScrollsRowsOneTo24) {
  testing::ProgramFixture f;
  Toolkit& tk = f.ctx.toolkit;
  auto& screen = f.machine.screen;
  tk.print_at(1, 1, "FIRST", Role::current, LineEnd::no);
  tk.print_at(2, 1, "SECOND", Role::current, LineEnd::no);
  // A marker on row 25, put there directly so that no print or line end is involved. It would move
  // to row 24 if the scroll took in the whole screen.
  screen.put(25, 1, platform::Cell{'Z', 7, 0});
  tk.print_at(24, 1, "BOTTOM");
  EXPECT_EQ(text_at(screen, 1, 1, 6), "SECOND") << screen_dump(screen);
  EXPECT_EQ(text_at(screen, 23, 1, 6), "BOTTOM") << screen_dump(screen);
  // The scroll moves "BOTTOM" up to row 23 and must leave row 24 blank, with the cursor still on
  // 24 and not on 25.
  EXPECT_EQ(text_at(screen, 24, 1, 6), "      ");
  EXPECT_EQ(text_at(screen, 25, 1, 1), "Z") << "row 25 is not part of the scroll";
  EXPECT_EQ(screen.cursor_row(), 24);
  EXPECT_EQ(screen.cursor_col(), 1);
}

TEST(ScreenWriter, FieldFillIsDotsInColourAndSpacesOnMonochrome) {
  // Display types 2 and 0 both get dots in the field colours. Only type 1, monochrome, gets
  // spaces, and in 1/0.
  const struct {
    int display_type;
    char fill;
    const char* colours;
  } cases[] = {{2, '.', "0/11"}, {0, '.', "0/11"}, {1, ' ', "1/0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.display_type);
    testing::ProgramFixture f(c.display_type);
    fill_screen(f.machine.screen, 'x');
    f.ctx.toolkit.print_field_fill(7, 4);
    // The fill starts at the given column and ends at 77, so from column 4 it covers 77 - 4 + 1 =
    // 74 cells. The 'x' cells at 3 and 78 guard both ends.
    EXPECT_EQ(text_at(f.machine.screen, 7, 4, 77), std::string(74, c.fill));
    EXPECT_EQ(text_at(f.machine.screen, 7, 3, 3), "x");
    EXPECT_EQ(text_at(f.machine.screen, 7, 78, 78), "x");
    EXPECT_EQ(colours_at(f.machine.screen, 7, 4), c.colours);
    EXPECT_EQ(colours_at(f.machine.screen, 7, 77), c.colours);
  }
}

TEST(ScreenWriter, ASmallBoxClearsItsInsideAndLeavesItsSurroundings) {
  testing::ProgramFixture f;
  fill_screen(f.machine.screen, 'x');
  // The arguments are top, left, bottom and right, with the right edge drawn one column before the
  // last argument: 11 puts it in column 10. The picture starts at (1, 4) to take in one 'x' on
  // every side.
  f.ctx.toolkit.draw_box(2, 5, 5, 11);
  EXPECT_TRUE(testing::screen_shows(f.machine.screen, 1, 4, R"(
xxxxxxxx
x╔════╗x
x║    ║x
x║    ║x
x╚════╝x
xxxxxxxx)"));
}

TEST(ScreenWriter, DrawBoxFramesRowsTopToBottomAndColumnsLeftToRightMinusOne) {
  testing::ProgramFixture f;
  Toolkit& tk = f.ctx.toolkit;
  const auto& screen = f.machine.screen;
  fill_screen(f.machine.screen, 'x');
  // The box takes the colours set at the time of the call. Its blank inside takes them too, as the
  // check at (10, 40) shows, and set_normal afterwards does not recolour it.
  tk.set_frame();
  tk.draw_box(2, 7, 21, 73);
  tk.set_normal();

  // With corners in columns 7 and 72, the edge between them covers 8 to 71, which is 64 cells.
  const std::string across = repeated("═", 64);
  EXPECT_EQ(utf8_at(screen, 2, 6, 73), "x╔" + across + "╗x") << screen_dump(screen);
  for (int row = 3; row <= 20; ++row) {
    EXPECT_EQ(utf8_at(screen, row, 6, 73), "x║" + std::string(64, ' ') + "║x")
        << "row " << row << "\n"
        << screen_dump(screen);
  }
  EXPECT_EQ(utf8_at(screen, 21, 6, 73), "x╚" + across + "╝x") << screen_dump(screen);
  EXPECT_EQ(text_at(screen, 1, 1, 80), std::string(80, 'x'));
  EXPECT_EQ(text_at(screen, 22, 1, 80), std::string(80, 'x'));
  EXPECT_EQ(colours_at(screen, 2, 7), "1/0");
  EXPECT_EQ(colours_at(screen, 21, 72), "1/0");
  EXPECT_EQ(colours_at(screen, 10, 40), "1/0");
}

TEST(ScreenWriter, ClearRowBlanksColumnsOneTo77AndHomesTheCursor) {
  testing::ProgramFixture f;
  fill_screen(f.machine.screen, 'x');
  f.ctx.toolkit.clear_row(12);
  // Columns 78 to 80 keep their 'x'. The cursor ends at row 1, column 1, not on the cleared row,
  // so a caller has to position it again before printing there.
  EXPECT_EQ(text_at(f.machine.screen, 12, 1, 80), std::string(77, ' ') + "xxx");
  EXPECT_EQ(text_at(f.machine.screen, 11, 1, 80), std::string(80, 'x'));
  EXPECT_EQ(f.machine.screen.cursor_row(), 1);
  EXPECT_EQ(f.machine.screen.cursor_col(), 1);
}

}  // namespace
}  // namespace vocato
