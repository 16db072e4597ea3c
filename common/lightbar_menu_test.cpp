/*
 * Runs the menu through the toolkit on a scripted machine and checks the answer, the keys read and
 * the screen, text and colours alike. menu_of() builds the request; run_menu() types a script and
 * gives nothing when the menu was still waiting at its end, which tests use to look at a menu in
 * mid-run. The saved screen of an earlier wait shows what stood there before a key acted. What
 * carries over from one call to the next is tested by several calls on one fixture.
 */
#include "common/lightbar_menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/help_text.h"
#include "common/test_support/program_fixture.h"
#include "common/test_support/screen_text.h"
#include "common/text.h"
#include "common/toolkit.h"
#include "platform/headless/key_script.h"
#include "platform/headless/scripted_keys.h"

namespace vocato {
namespace {

using testing::colours_at;
using testing::row_of;
using testing::row_text;
using testing::screen_dump;
using testing::text_at;

const std::string not_available = "More information is needed before this option is available.";

enum class Kind { main, horizontal, space_select, no_hot_letters, with_f1, paging, no_paging };

// The menus of the tests: the main menu's items and hot letters (item 2 not
// available yet) down from row 5, column 20, and a horizontal row of three.
MenuRequest menu_of(Kind kind) {
  // The list is given top row 5, so the seven items stand on rows 6 to 12.
  MenuRequest request =
      vertical_list(lettered_items({"Add/Update", "Print/Display Resume", "Skills Catalog",
                                    "New Name/Catalog", "Delete", "Help", "Quit"}),
                    5, 20);
  // Index 1 is item 2. The kinds that put other items in place below lose this mark, so all of
  // theirs are available.
  request.items[1].available = false;
  switch (kind) {
    case Kind::main:
      break;
    case Kind::horizontal:
      request = command_line(lettered_items({"Continue", "Update", "Quit"}), 20);
      break;
    case Kind::space_select:
      request.keys = MenuKeys::space_bar;
      break;
    case Kind::no_hot_letters:
      // Item 2 keeps its unavailable mark, so choosing it shows that this key set ignores the
      // mark.
      request.keys = MenuKeys::arrows_only;
      break;
    case Kind::with_f1:
      request.allow_f1 = true;
      break;
    case Kind::paging:
    case Kind::no_paging:
      request.items = lettered_items({"Forward", "Back", "Quit"});
      request.paging = kind == Kind::paging;
      break;
  }
  return request;
}

// Runs the menu on the typed keys; nothing when it was still waiting for a
// key when they ran out.
std::optional<MenuResult> run_menu(testing::ProgramFixture& f, const MenuRequest& request,
                                   std::string_view script) {
  f.machine.type(script);
  try {
    return f.ctx.toolkit.lightbar_menu(request);
  } catch (const platform::KeysExhausted&) {
    // The keys run out at the menu's next wait, which comes after all drawing for the keys before
    // it; the screen is therefore complete when the exception arrives.
    return std::nullopt;
  }
}

// In the case "PXp<Enter>" P is the letter of item 2, which is unavailable and answers only to
// "*", so both P and p are passed over and Enter takes item 1. After "*<Enter>" the bar waits on
// item 2 with Enter refused, and Down and Enter then choose item 3. PgDn and PgUp when paging
// choose Forward and Back through their letters F and B.
TEST(LightbarMenu, KeysChooseAnItem) {
  const struct {
    const char* what;
    Kind kind;
    const char* script;
    int selection;
    MenuEnd end;
  } cases[] = {
      {"Enter on the first item", Kind::main, "<Enter>", 1, MenuEnd::chosen},
      {"a hot letter leaves at once", Kind::main, "S", 3, MenuEnd::chosen},
      {"hot letters in lower case", Kind::main, "q", 7, MenuEnd::chosen},
      {"a letter that is not hot does nothing", Kind::main, "PXp<Enter>", 1, MenuEnd::chosen},
      {"Enter on an item not available is refused", Kind::main, "<Down><Enter><Down><Enter>", 3,
       MenuEnd::chosen},
      {"star selects the item not available", Kind::main, "*<Enter><Down><Enter>", 3,
       MenuEnd::chosen},
      {"Up on the first selects the last", Kind::main, "<Up><Enter>", 7, MenuEnd::chosen},
      {"Down on the last selects the first", Kind::main, "<Up><Down><Enter>", 1, MenuEnd::chosen},
      {"Left and Right are ignored down a column", Kind::main, "<Right><Left><Right><Enter>", 1,
       MenuEnd::chosen},
      {"other keys are ignored", Kind::main, "<Esc><Home><End><PgDn><F2><Tab><Space><Enter>", 1,
       MenuEnd::chosen},
      {"F1 is ignored without allow_f1", Kind::main, "<F1><Down><Down><Enter>", 3, MenuEnd::chosen},
      {"F1 leaves asking for help when allowed", Kind::with_f1, "<Down><Down><F1>", 3,
       MenuEnd::help_asked},
      {"F1 on an item not available", Kind::with_f1, "<Down><F1>", 2, MenuEnd::help_asked},
      {"Right moves along a row", Kind::horizontal, "<Right><Enter>", 2, MenuEnd::chosen},
      {"Left on the first of a row", Kind::horizontal, "<Left><Enter>", 3, MenuEnd::chosen},
      {"Up and Down are ignored along a row", Kind::horizontal, "<Up><Down><Down><Enter>", 1,
       MenuEnd::chosen},
      {"hot letter along a row", Kind::horizontal, "u", 2, MenuEnd::chosen},
      {"space returns space with the selection", Kind::space_select, "<Down><Down> ", 3,
       MenuEnd::space_pressed},
      {"letters are ignored in space-select", Kind::space_select, "AQxS<Down><Enter>", 2,
       MenuEnd::chosen},
      {"without hot letters every item is available", Kind::no_hot_letters, "<Down>S<Enter>", 2,
       MenuEnd::chosen},
      {"PgDn is F when paging", Kind::paging, "<PgDn>", 1, MenuEnd::chosen},
      {"PgUp is B when paging", Kind::paging, "<PgUp>", 2, MenuEnd::chosen},
      {"PgUp is ignored without paging", Kind::no_paging, "<PgUp><Enter>", 1, MenuEnd::chosen},
      {"hot letters still work when paging", Kind::paging, "q", 3, MenuEnd::chosen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new fixture for each case, so no bar position or message note is left from the case
    // before.
    testing::ProgramFixture f;
    MenuRequest request = menu_of(c.kind);
    const auto result = run_menu(f, request, c.script);
    ASSERT_TRUE(result) << screen_dump(f.machine.screen);
    EXPECT_EQ(result->selection, c.selection);
    EXPECT_EQ(result->end, c.end);
    EXPECT_EQ(f.machine.keys_read(), platform::parse_key_script(c.script).size())
        << "the menu is left on the last key";
  }
}

// Every cell of two screens, text and colours, row by row.
std::string cells_of(const platform::Screen& screen, int row) {
  // Colours stand beside the text, so a bar that moved over unchanged text still makes two rows
  // differ.
  std::string out = text_at(screen, row, 1, platform::Screen::cols) + "|";
  for (int col = 1; col <= platform::Screen::cols; ++col) out += colours_at(screen, row, col) + " ";
  return out;
}

void expect_same_screen(const platform::Screen& a, const platform::Screen& b) {
  for (int row = 1; row <= platform::Screen::rows; ++row) {
    EXPECT_EQ(cells_of(a, row), cells_of(b, row)) << "row " << row << "\n" << screen_dump(b);
  }
}

// 75 / 3 makes cells of 25 columns starting at 2, 27 and 52. "Continue" takes 8 + 8 + 8 = 24 of
// them, "Update" 9 + 6 + 9 and "Quit" 10 + 4 + 10, so each cell ends with one unwritten column:
// 26, 51 and 76.
TEST(LightbarMenu, HorizontalCellsAre75DividedByTheNumberOfItems) {
  testing::ProgramFixture f;
  MenuRequest request = menu_of(Kind::horizontal);
  ASSERT_FALSE(run_menu(f, request, ""));
  const auto& screen = f.machine.screen;
  EXPECT_EQ(row_text(screen, 20), " " + std::string(8, ' ') + "Continue" + std::string(8, ' ') +
                                      " " + std::string(9, ' ') + "Update" + std::string(9, ' ') +
                                      " " + std::string(10, ' ') + "Quit" + std::string(10, ' ') +
                                      std::string(5, ' '))
      << screen_dump(screen);
  EXPECT_EQ(colours_at(screen, 20, 2), "14/4") << "the bar starts at the cell's first column";
  EXPECT_EQ(colours_at(screen, 20, 25), "14/4");
  EXPECT_EQ(colours_at(screen, 20, 26), "7/0") << "nothing written between the cells";
  EXPECT_EQ(colours_at(screen, 20, 27), "2/0");
  EXPECT_EQ(colours_at(screen, 20, 52), "2/0");

  testing::ProgramFixture moved;
  MenuRequest again = menu_of(Kind::horizontal);
  ASSERT_FALSE(run_menu(moved, again, "<Right><Right>"));
  // Two Rights end on the third cell; the first two must be back in normal colours.
  EXPECT_EQ(colours_at(moved.machine.screen, 20, 2), "2/0");
  EXPECT_EQ(colours_at(moved.machine.screen, 20, 27), "2/0");
  EXPECT_EQ(colours_at(moved.machine.screen, 20, 52), "14/4");
  EXPECT_EQ(colours_at(moved.machine.screen, 20, 75), "14/4");
}

TEST(LightbarMenu, VerticalItemsOnePerRowWithOneSpaceEachSide) {
  testing::ProgramFixture f;
  MenuRequest request = menu_of(Kind::main);
  ASSERT_FALSE(run_menu(f, request, ""));
  const auto& screen = f.machine.screen;
  for (std::size_t i = 0; i < request.items.size(); ++i) {
    // Item k stands on row top_row + k, and i counts from 0, so the first is on 5 + 1.
    const int row = 6 + static_cast<int>(i);
    const std::string text = " " + request.items[i].label + " ";
    EXPECT_EQ(text_at(screen, row, 20, 19 + static_cast<int>(text.size())), text)
        << screen_dump(screen);
    EXPECT_EQ(colours_at(screen, row, 20), i == 0 ? "14/4" : "2/0") << "row " << row;
  }
  EXPECT_EQ(text_at(screen, 23, 1, 80), std::string(80, ' ')) << "no message on an available item";
  EXPECT_EQ(text_at(screen, 24, 60, 80), std::string(21, ' ')) << "no F1 for HELP unless allowed";
}

TEST(LightbarMenu, ALetterThatIsNotHotChangesNothing) {
  testing::ProgramFixture before;
  MenuRequest request = menu_of(Kind::main);
  ASSERT_FALSE(run_menu(before, request, ""));
  testing::ProgramFixture after;
  MenuRequest same = menu_of(Kind::main);
  // P belongs to the unavailable item 2, Z and 9 to no item.
  ASSERT_FALSE(run_menu(after, same, "PZ9"));
  // Shows that the keys were read and dropped; had they been left waiting, equal screens would
  // prove nothing.
  EXPECT_EQ(after.machine.keys_read(), 3u);
  expect_same_screen(before.machine.screen, after.machine.screen);
  EXPECT_EQ(after.machine.screen.beeps(), 0) << "ignored without a sound";
}

TEST(LightbarMenu, AnItemNotAvailableShowsInItsColoursWithTheMessage) {
  // Five ways to end up on item 2: by arrow, by "*", each also with a refused Enter, and by coming
  // back after the message was erased.
  for (const char* script : {"<Down>", "<Down><Enter>", "*", "*<Enter>", "<Down><Up><Down>"}) {
    SCOPED_TRACE(script);
    testing::ProgramFixture f;
    MenuRequest request = menu_of(Kind::main);
    ASSERT_FALSE(run_menu(f, request, script)) << "Enter there is refused";
    const auto& screen = f.machine.screen;
    EXPECT_EQ(text_at(screen, 7, 20, 41), " Print/Display Resume ") << screen_dump(screen);
    EXPECT_EQ(colours_at(screen, 7, 20), "0/4");
    EXPECT_EQ(colours_at(screen, 7, 41), "0/4");
    // An arrow rewrites the item it leaves in normal colours.
    if (std::string_view(script).starts_with("<Down>")) {
      EXPECT_EQ(colours_at(screen, 6, 20), "2/0") << "the bar left the first item";
    }
    EXPECT_EQ(text_at(screen, 23, 1, 80), row_of(10, not_available)) << screen_dump(screen);
    EXPECT_EQ(colours_at(screen, 23, 10), "14/0");
    EXPECT_EQ(screen.cursor_row(), 1);
    EXPECT_EQ(screen.cursor_col(), 1);
  }
}

TEST(LightbarMenu, MovingOnToAnAvailableItemErasesTheMessage) {
  testing::ProgramFixture f;
  MenuRequest request = menu_of(Kind::main);
  // The first Down writes the message for item 2, the second reaches item 3, which is available.
  ASSERT_FALSE(run_menu(f, request, "<Down><Down>"));
  const auto& screen = f.machine.screen;
  EXPECT_EQ(text_at(screen, 23, 1, 80), std::string(80, ' ')) << screen_dump(screen);
  EXPECT_EQ(colours_at(screen, 7, 20), "2/0");
  EXPECT_EQ(colours_at(screen, 8, 20), "14/4");
}

TEST(LightbarMenu, TheMessageSurvivesTheCallAndALaterCallErasesIt) {
  testing::ProgramFixture f;
  MenuRequest first = menu_of(Kind::with_f1);
  // F1 leaves from item 2 without touching row 23, so the message stays up and the note of it
  // stays set.
  ASSERT_TRUE(run_menu(f, first, "<Down><F1>"));
  EXPECT_EQ(text_at(f.machine.screen, 23, 10, 68), not_available);

  MenuRequest unavailable_again = menu_of(Kind::with_f1);
  unavailable_again.resume = true;
  unavailable_again.selection = 2;
  ASSERT_TRUE(run_menu(f, unavailable_again, "<F1>"));
  EXPECT_EQ(text_at(f.machine.screen, 23, 10, 68), not_available);

  f.ctx.toolkit.clear_screen();
  // Clearing takes the message off the screen but not the note in the menu. The x on column 5, the
  // first one the erasing covers, makes that erasing visible.
  f.machine.screen.put(23, 5, platform::Cell{'x', 7, 0});
  MenuRequest later = menu_of(Kind::horizontal);
  ASSERT_FALSE(run_menu(f, later, ""));
  EXPECT_EQ(text_at(f.machine.screen, 23, 1, 80), std::string(80, ' '))
      << "the noted message is erased when the bar lands on an available item\n"
      << screen_dump(f.machine.screen);
  MenuRequest once_more = menu_of(Kind::horizontal);
  // The call before dropped the note, so this x has to survive.
  f.machine.screen.put(23, 5, platform::Cell{'x', 7, 0});
  ASSERT_FALSE(run_menu(f, once_more, ""));
  EXPECT_EQ(text_at(f.machine.screen, 23, 5, 5), "x") << "and only once";
}

TEST(LightbarMenu, F1ForHelpIsShownWhenAllowedAndErasedOnLeaving) {
  for (const char* script : {"<F1>", "<Enter>", "A"}) {
    SCOPED_TRACE(script);
    testing::ProgramFixture f;
    MenuRequest request = menu_of(Kind::with_f1);
    ASSERT_TRUE(run_menu(f, request, script));
    // Wait 0 is the screen before the first key, when the notice stands at columns 65 to 75.
    const auto& at_wait = f.keys.at_wait(0);
    EXPECT_EQ(text_at(at_wait, 24, 60, 80), "     F1 for HELP     ") << screen_dump(at_wait);
    EXPECT_EQ(colours_at(at_wait, 24, 65), "14/0");
    EXPECT_EQ(text_at(f.machine.screen, 24, 60, 75), std::string(16, ' '));
    // The erasing blanks are written in the emphasis colours, which columns 60 to 75 keep.
    EXPECT_EQ(colours_at(f.machine.screen, 24, 60), "14/0");
    EXPECT_EQ(f.machine.screen.cursor_row(), 1);
    EXPECT_EQ(f.machine.screen.cursor_col(), 1);
  }
}

TEST(LightbarMenu, HelpLineIsLineOneOfTheSelectedItemsPage) {
  testing::ProgramFixture f;
  std::string bytes;
  // Seven items with a page of 20 lines each need 140 records, padded to 78 characters and written
  // one after another without line ends.
  for (int n = 1; n <= 140; ++n) bytes += padded("Help record " + std::to_string(n), 78);
  testing::write_file(f.machine.drive_dir(0) / "HELP.DOC", bytes);
  const HelpTextFile help(HelpTextFile::open(*f.machine.drives, "HELP.DOC"));
  MenuRequest request = menu_of(Kind::main);
  request.show_help_line = true;
  request.help = &help;
  ASSERT_FALSE(run_menu(f, request, "<Down><Down><Up><Up><Up>"));

  // The bar goes 1, 2, 3, 2, 1 and, wrapping upwards, 7; an item shows record 20 * selection - 19,
  // so item 3 gives 41 and item 7 gives 121.
  const int records[] = {1, 21, 41, 21, 1, 121};
  // Five keys make six waits; at the sixth the keys have run out.
  ASSERT_EQ(f.keys.waits(), 6u);
  for (std::size_t i = 0; i < f.keys.waits(); ++i) {
    SCOPED_TRACE("wait " + std::to_string(i));
    const auto& at_wait = f.keys.at_wait(i);
    EXPECT_EQ(text_at(at_wait, 22, 1, 80),
              " " + padded("Help record " + std::to_string(records[i]), 75) + "    ")
        << screen_dump(at_wait);
    EXPECT_EQ(colours_at(at_wait, 22, 2), "2/0");
  }
}

TEST(LightbarMenu, ResumeKeepsTheSelectionAcrossAnotherMenu) {
  testing::ProgramFixture f;
  MenuRequest request = menu_of(Kind::with_f1);
  const auto help = run_menu(f, request, "<Down><Down><F1>");
  ASSERT_TRUE(help);
  ASSERT_EQ(help->selection, 3);
  EXPECT_TRUE(help->help_asked());

  // Another menu elsewhere runs in between; resuming the first one draws it
  // where its request says, with the bar on the item it left with.
  MenuRequest other = menu_of(Kind::with_f1);
  other.top_row = 14;
  other.left_col = 2;
  ASSERT_TRUE(run_menu(f, other, "<Enter>"));
  // Clears what both menus drew, so whatever shows afterwards comes from the resumed call.
  f.ctx.toolkit.clear_screen();
  request.resume = true;
  request.selection = help->selection;
  const auto resumed = run_menu(f, request, "<Down><Enter>");
  ASSERT_TRUE(resumed);
  EXPECT_EQ(resumed->selection, 4);
  EXPECT_TRUE(resumed->chosen());
  // The first call waited three times (0 to 2) and the other menu once (3), so wait 4 is the first
  // of the resumed call, before its Down moves the bar.
  const auto& at_resume = f.keys.at_wait(4);
  EXPECT_EQ(colours_at(at_resume, 8, 20), "14/4") << screen_dump(at_resume);
  EXPECT_EQ(text_at(at_resume, 8, 20, 35), " Skills Catalog ");
  EXPECT_EQ(text_at(at_resume, 15, 1, 80), std::string(80, ' '))
      << "drawn at its own place, not the other menu's";

  // The request still holds selection 3, which must be ignored without the resume flag.
  request.resume = false;
  f.ctx.toolkit.clear_screen();
  const auto fresh = run_menu(f, request, "<Enter>");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->selection, 1) << "a fresh call starts on the first item";
  EXPECT_EQ(text_at(f.machine.screen, 6, 20, 31), " Add/Update ");
}

}  // namespace
}  // namespace vocato
