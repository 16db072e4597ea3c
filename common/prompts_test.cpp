/*
 * Plays scripted keys into the prompts and compares the screen at two moments: the snapshot taken
 * when the prompt waits and the screen after it returns. The keys are queued first, since each
 * prompt reads its key before it returns. The toolkit also serves as the writer that
 * wait_any_key_over_menu takes.
 */
#include "common/prompts.h"

#include <gtest/gtest.h>

#include <string>

#include "common/test_support/program_fixture.h"
#include "common/test_support/screen_text.h"
#include "common/toolkit.h"

namespace vocato {
namespace {

using testing::colours_at;
using testing::screen_dump;
using testing::text_at;

TEST(Prompts, WaitAnyKeyPromptsOnTheRowThenClearsIt) {
  testing::ProgramFixture f;
  f.machine.type("k");
  // Emphasis differs from the normal colours, so 14/0 at the wait shows that the prompt takes the
  // colours in force.
  f.ctx.toolkit.set_emphasis();
  EXPECT_EQ(f.ctx.toolkit.wait_any_key(23), "k") << "the key is given back";

  ASSERT_EQ(f.keys.waits(), 1u);
  const auto& at_wait = f.keys.at_wait(0);
  // 26 blanks, 25 characters and 29 blanks make up the 80 columns.
  EXPECT_EQ(text_at(at_wait, 23, 1, 80),
            std::string(26, ' ') + "Press any key to continue" + std::string(29, ' '))
      << screen_dump(at_wait);
  EXPECT_EQ(colours_at(at_wait, 23, 27), "14/0") << "in the current colours";
  EXPECT_EQ(text_at(f.machine.screen, 23, 1, 80), std::string(80, ' '));
  EXPECT_EQ(f.machine.screen.cursor_row(), 1);
  EXPECT_EQ(f.machine.screen.cursor_col(), 1);
  EXPECT_EQ(f.machine.keys_read(), 1u);
}

TEST(Prompts, WaitAnyKeyOverAMenuClearsTheRowFirstAndPutsTheMenuBack) {
  testing::ProgramFixture f;
  Toolkit& tk = f.ctx.toolkit;
  tk.print_at(22, 2, "  Forward Page     Back Page      Update  ", Role::current, LineEnd::no);
  // Gives part of the row other colours, so the test notices if just the text is put back.
  tk.print_at(22, 33, "Update", Role::bar, LineEnd::no);
  const std::string menu_row = text_at(f.machine.screen, 22, 1, 80);
  const std::string bar_colours = colours_at(f.machine.screen, 22, 33);
  f.machine.type("k");
  EXPECT_EQ(wait_any_key_over_menu(tk, f.keys, 22), "k");

  const auto& at_wait = f.keys.at_wait(0);
  EXPECT_EQ(text_at(at_wait, 22, 1, 80),
            std::string(26, ' ') + "Press any key to continue" + std::string(29, ' '))
      << screen_dump(at_wait);
  EXPECT_EQ(text_at(f.machine.screen, 22, 1, 80), menu_row) << "the menu stands again";
  EXPECT_EQ(colours_at(f.machine.screen, 22, 33), bar_colours) << "with its light bar";
}

// A note stands until the next key; what was drawn over it since stays.
TEST(Prompts, TheNextKeyTakesDownANote) {
  testing::ProgramFixture f;
  Toolkit& tk = f.ctx.toolkit;
  tk.note_until_next_key(24, 2, "Printed to PRINTER.TXT in /tmp");
  // The note fills columns 2 to 31. KEPT covers its last four, 28 to 31, so the next key blanks
  // just 2 to 27.
  tk.print_at(24, 28, "KEPT", Role::current, LineEnd::no);
  f.machine.type("ab");
  EXPECT_EQ(tk.next_key(), "a");
  EXPECT_EQ(text_at(f.keys.at_wait(0), 24, 2, 31), "Printed to PRINTER.TXT in KEPT");
  EXPECT_EQ(text_at(f.machine.screen, 24, 1, 40),
            std::string(27, ' ') + "KEPT" + std::string(9, ' '));

  tk.note_until_next_key(23, 10, "Changes saved");
  tk.clear_screen();
  // The same text at the same place, but written as ordinary output, so the key must leave it
  // alone.
  tk.print_at(23, 10, "Changes saved", Role::emphasis, LineEnd::no);
  EXPECT_EQ(tk.next_key(), "b");
  EXPECT_EQ(text_at(f.machine.screen, 23, 10, 22), "Changes saved") << "a cleared screen forgot it";
}

TEST(Prompts, WaitKeyOrExitFoldsALowerCaseX) {
  const struct {
    const char* script;
    // A string rather than a char pointer because F1 arrives as two characters, the first of them
    // NUL, where a pointer would end the text.
    std::string key;
  } cases[] = {
      {"x", "X"}, {"X", "X"}, {"a", "a"}, {"<Enter>", "\r"}, {"<F1>", std::string("\0;", 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    testing::ProgramFixture f;
    f.machine.type(c.script);
    // A third pair of colours, so the prompt's three parts can be told apart: 3/0, then 14/0, then
    // 2/0.
    f.ctx.toolkit.set_colours(3, 0);
    EXPECT_EQ(f.ctx.toolkit.wait_key_or_exit(20), c.key);

    ASSERT_EQ(f.keys.waits(), 1u);
    const auto& at_wait = f.keys.at_wait(0);
    const std::string prompt = "Press X to Exit or any other key to continue ...";
    EXPECT_EQ(text_at(at_wait, 20, 1, 80),
              std::string(14, ' ') + prompt + std::string(80 - 14 - prompt.size(), ' '))
        << screen_dump(at_wait);
    EXPECT_EQ(colours_at(at_wait, 20, 15), "3/0") << "\"Press \" in the current colours";
    EXPECT_EQ(colours_at(at_wait, 20, 21), "14/0") << "X in emphasis";
    EXPECT_EQ(colours_at(at_wait, 20, 22), "2/0") << "the rest in normal colours";
    EXPECT_EQ(text_at(f.machine.screen, 20, 1, 77), std::string(77, ' '));
  }
}

}  // namespace
}  // namespace vocato
