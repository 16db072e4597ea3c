/*
 * Drives choose_from_list with scripted keys and checks the name it returns, the window it draws
 * and the screen it leaves behind. The keys are queued before the call, because the function
 * returns only at Enter or Esc once it has names. The fixture also keeps the screen as it stood at
 * each wait for a key, which lets a test look at the window after it has closed.
 */
#include "common/list_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/test_support/program_fixture.h"
#include "common/test_support/screen_region.h"
#include "common/test_support/screen_text.h"

namespace vocato {
namespace {

using testing::screen_dump;

// Sorted, and padded to the request's default width of 20. The chosen name comes back with its
// padding, so results are compared with these elements directly.
const std::vector<std::string> skill_names = {
    "ACCOUNTING          ", "BILLING             ", "BUDGETING           ",
    "BUILDING            ", "TEACHING            ", "TYPING              ",
};

// Four rows for six names, so that the list has to scroll and a page key moves by less than the
// whole list.
ListWindowRequest request_for(std::string typed, int shown_rows = 4) {
  ListWindowRequest request;
  request.names = skill_names;
  request.typed = std::move(typed);
  request.title = " Skills ";
  request.shown_rows = shown_rows;
  return request;
}

// Page moves are clamped at each key, not at the end: PgDn, PgDn, PgUp goes from 0 to 4, to 5
// instead of 8, then to 1, which is BILLING.
TEST(ListWindow, KeysMoveInTheNamesThatBeginWithTheField) {
  const struct {
    const char* typed;
    const char* keys;
    std::optional<std::string> chosen;
  } cases[] = {
      {"", "<Enter>", skill_names[0]},
      {"", "<Down><Down><Enter>", skill_names[2]},
      {"", "<Up><Enter>", skill_names[0]},  // the bar stops at the top
      {"", "<PgDn><Enter>", skill_names[4]},
      {"", "<PgDn><PgDn><PgUp><Enter>", skill_names[1]},
      {"", "<End><Enter>", skill_names[5]},
      {"", "ty<Enter>", skill_names[5]},   // typed letters go to the first name
      {"", "buz<Enter>", skill_names[2]},  // "z" fits no name: the bar stays
      {"", "bu<Bksp>i<Enter>", skill_names[1]},
      {"bu", "<Enter>", skill_names[2]},  // only BUDGETING and BUILDING are listed
      {"bu", "<Down><Down><Enter>", skill_names[3]},
      {"Te  ", "<Enter>", skill_names[4]},  // either case, trailing blanks ignored
      {"C", "<Enter>", skill_names[4]},     // none begins with C: all, from the next name
      {"Z", "<Enter>", skill_names[5]},
      {"", "<Down><Esc>", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " / " + c.keys);
    // A new fixture for each case keeps keys and screen contents from carrying over to the next.
    testing::ProgramFixture f;
    f.machine.type(c.keys);
    EXPECT_EQ(choose_from_list(f.ctx.toolkit, f.keys, request_for(c.typed)), c.chosen);
  }
}

TEST(ListWindow, ShowsAWindowOfNamesAndPutsTheScreenBack) {
  testing::ProgramFixture f;
  ScreenWriter& writer = f.ctx.toolkit;
  for (int row = 1; row <= 24; ++row) writer.print_at(row, 1, std::string(79, '.'));
  const std::string before = screen_dump(f.machine.screen);
  f.machine.type("bui<Enter>");
  ListWindowRequest request = request_for("", 3);
  request.top_row = 5;
  request.left_col = 40;
  ASSERT_EQ(choose_from_list(writer, f.keys, request), skill_names[3]);

  // One wait each for b, u, i and Enter. Wait 0 shows the window before any key, and wait 3 shows
  // it after the i: BUILDING has index 3, so with three rows the first one shown is index 1,
  // BILLING.
  ASSERT_EQ(f.keys.waits(), 4u);
  EXPECT_TRUE(testing::screen_shows(f.keys.at_wait(0), 5, 40, R"(
╔═ Skills ═════════════╗
║ ACCOUNTING           ║
║ BILLING              ║
║ BUDGETING            ║
╚══════════════════════╝
........................)"));
  // "bui" went down to BUILDING, and the window scrolled to show it.
  EXPECT_TRUE(testing::screen_shows(f.keys.at_wait(3), 6, 40, R"(
║ BILLING              ║
║ BUDGETING            ║
║ BUILDING             ║)"));
  EXPECT_EQ(screen_dump(f.machine.screen), before) << "the cells under the window come back";
}

// The zero waits show that the empty list is caught before a key is read.
TEST(ListWindow, NoNamesChoosesNothingWithoutAKey) {
  testing::ProgramFixture f;
  ListWindowRequest request;
  EXPECT_EQ(choose_from_list(f.ctx.toolkit, f.keys, request), std::nullopt);
  EXPECT_EQ(f.keys.waits(), 0u);
}

}  // namespace
}  // namespace vocato
