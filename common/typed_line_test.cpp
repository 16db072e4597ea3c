/*
 * Types scripted keys into a fresh program for each case and checks the line reader by the text it
 * returns, by what stands on the screen and by where the cursor ends. The yes-or-no question is
 * checked by its answer alone. Scripts mix plain characters with named keys in angle brackets and
 * are queued before the reader is called.
 */
#include "common/typed_line.h"

#include <gtest/gtest.h>

#include <string>

#include "common/test_support/program_fixture.h"
#include "common/test_support/screen_text.h"
#include "common/toolkit.h"

namespace vocato {
namespace {

using testing::colours_at;
using testing::text_at;

TEST(TypedLine, ReadsUpToEnter) {
  const struct {
    const char* what;
    std::size_t max_length;
    const char* script;
    std::string line;
  } cases[] = {
      {"typed then Enter", 8, "smith<Enter>", "smith"},
      {"Enter alone", 8, "<Enter>", ""},
      {"Backspace takes the last one back", 8, "smiz<Bksp>th<Enter>", "smith"},
      {"Backspace on nothing does nothing", 8, "<Bksp>a<Enter>", "a"},
      {"more than the length is not taken", 3, "abcdef<Enter>", "abc"},
      {"extended and control keys are ignored", 8, "a<F1><Left><Ctrl-A>b<Enter>", "ab"},
      {"a letter of the PC character set", 8, "Zo\xc3\xab<Enter>", "Zo\x89"},
  };
  for (const auto& c : cases) {
    testing::ProgramFixture f;
    f.machine.type(c.script);
    Toolkit& tk = f.ctx.toolkit;
    tk.move_cursor(14, 10);
    EXPECT_EQ(read_typed_line(tk, tk.keys(), "Name : ", c.max_length), c.line) << c.what;
    // The prompt's 7 characters fill columns 10 to 16, so the text ends at 16 plus its length; for
    // smith that is column 21.
    EXPECT_EQ(text_at(f.machine.screen, 14, 10, 16 + static_cast<int>(c.line.size())),
              "Name : " + c.line)
        << c.what;
    EXPECT_EQ(f.machine.screen.cursor_row(), 15) << "the line ends after Enter";
  }
}

TEST(TypedLine, EchoesInTheEmphasisColoursAndKeepsToTheRow) {
  testing::ProgramFixture f;
  f.machine.type(std::string(20, 'x') + "<Enter>");
  Toolkit& tk = f.ctx.toolkit;
  tk.move_cursor(3, 70);
  // The prompt takes columns 70 and 71 and leaves room for 8 characters, so 12 of the 20 typed are
  // dropped although 60 are allowed.
  EXPECT_EQ(read_typed_line(tk, tk.keys(), "> ", 60), std::string(8, 'x'))
      << "columns 72 to 79: the last one stays free";
  EXPECT_EQ(colours_at(f.machine.screen, 3, 72), "14/0");
  EXPECT_EQ(text_at(f.machine.screen, 4, 1, 5), "     ") << "nothing wrapped";
}

TEST(TypedLine, OnlyYIsYes) {
  // "yes" counts as yes because the line holds one character: the y is kept, the e and s are not
  // taken.
  for (const auto& [script, yes] :
       {std::pair{"y<Enter>", true}, std::pair{"Y<Enter>", true}, std::pair{"yes<Enter>", true},
        std::pair{"<Enter>", false}, std::pair{"n<Enter>", false}, std::pair{"x<Enter>", false}}) {
    testing::ProgramFixture f;
    f.machine.type(script);
    Toolkit& tk = f.ctx.toolkit;
    EXPECT_EQ(typed_line_says_yes(tk, tk.keys(), "]: "), yes) << script;
  }
}

}  // namespace
}  // namespace vocato
