/*
 * Runs the field editor on a test machine with scripted keys and checks both the answer and the
 * screen. The fixture records the screen at each wait for a key, so at_wait(0) is the field before
 * the first key and later waits show the message and the repeated question. Several tests let the
 * script run out on purpose: the KeysExhausted exception then leaves the screen as it stood while
 * the editor was still asking.
 */
#include "common/line_input.h"

#include <gtest/gtest.h>

#include <string>

#include "common/test_support/program_fixture.h"
#include "common/test_support/screen_text.h"
#include "common/toolkit.h"
#include "platform/headless/key_script.h"
#include "platform/headless/scripted_keys.h"

namespace vocato {
namespace {

using testing::colours_at;
using testing::screen_dump;
using testing::text_at;

// The length is given because the first character is a NUL, at which a plain C string would end.
const std::string f1_code("\0;", 2);

TEST(InputField, Answers) {
  // A script holds the keys for the refusal pause too: in "Qxn" the Q is refused, x answers the
  // pause and n becomes the answer "N". The last case folds "{" to "[", so a list for such a field
  // has to hold the folded character.
  const struct {
    const char* what;
    int length;
    std::string allowed;
    bool keep_case;
    const char* script;
    std::string answer;
  } cases[] = {
      {"one character from the list at once", 1, "Y\\N\\", false, "y", "Y"},
      {"refused, then asked again", 1, "Y\\N\\", false, "Qxn", "N"},
      {"Enter alone refused", 1, "Y\\N\\", false, "<Enter>xy", "Y"},
      {"Enter alone allowed by the list", 1, "Y\\N\\\r\\", false, "<Enter>", "\r"},
      {"typed text padded", 3, "", false, "ab<Enter>", "AB "},
      {"a full field ends without Enter", 3, "", false, "abc", "ABC"},
      {"Enter on an empty field", 3, "", false, "<Enter>", "\r"},
      {"an extended key", 3, "", false, "<F1>", f1_code},
      {"an extended key after typing", 3, "", false, "ab<F1>", f1_code},
      {"keep_case", 3, "", true, "aB<Enter>", "aB "},
      {"backspace takes back a character", 3, "", false, "ab<Bksp>c<Enter>", "AC "},
      {"backspace at the first position is ignored", 3, "", false, "<Bksp>a<Enter>", "A  "},
      {"a full field checked against the list", 2, "AB\\CD\\", false, "cd", "CD"},
      {"a short answer checked without its padding", 2, "1\\20\\", false, "1<Enter>", "1 "},
      {"a candidate may match inside another answer", 2, "10\\20\\", false, "0<Enter>", "0 "},
      {"no match anywhere in the list", 2, "10\\20\\", false, "1<Enter>x20", "20"},
      {"an extended key in the list", 1, std::string("Y\\\0;\\", 5), false, "<F1>", f1_code},
      {"an extended key not in the list", 1, "Y\\N\\", false, "<F1>xy", "Y"},
      {"to_upper folds more than letters", 1, "[\\", false, "{", "["},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ProgramFixture f;
    f.machine.type(c.script);
    std::string answer;
    // A field that refuses more often than the script expects runs out of keys; catching that here
    // reports the screen and lets the remaining cases run.
    try {
      answer = f.ctx.toolkit.input_field(10, 40, c.length, c.allowed, c.keep_case);
    } catch (const platform::KeysExhausted&) {
      ADD_FAILURE() << "still asking\n" << screen_dump(f.machine.screen);
      continue;
    }
    EXPECT_EQ(answer, c.answer);
    // Keys left over would mean that the field returned too early, which the answer alone might
    // not show.
    EXPECT_EQ(f.machine.keys_read(), platform::parse_key_script(c.script).size());
  }
}

TEST(InputField, ShowsTheFieldAndTypedTextInEmphasis) {
  testing::ProgramFixture f;
  // The two marks show the width of the field: the one at column 40 must be blanked, while the one
  // at 44, just past four characters, must stay.
  f.machine.screen.put(10, 40, platform::Cell{'x', 7, 0});
  f.machine.screen.put(10, 44, platform::Cell{'x', 7, 0});
  f.machine.type("ab");
  // The third read finds no key, so the field is left open with "AB" typed and the cursor on
  // column 42.
  EXPECT_THROW(f.ctx.toolkit.input_field(10, 40, 4, ""), platform::KeysExhausted);

  const auto& first = f.keys.at_wait(0);
  EXPECT_EQ(text_at(first, 10, 40, 44), "    x") << "length spaces at the field";
  EXPECT_EQ(colours_at(first, 10, 40), "14/0");
  EXPECT_EQ(first.cursor_row(), 10);
  EXPECT_EQ(first.cursor_col(), 40);
  EXPECT_EQ(first.cursor_shape(), platform::CursorShape::input);
  const auto& screen = f.machine.screen;
  EXPECT_EQ(text_at(screen, 10, 40, 43), "AB  ");
  EXPECT_EQ(colours_at(screen, 10, 41), "14/0");
  EXPECT_EQ(screen.cursor_col(), 42);
}

TEST(InputField, ReturnsWithTheCursorHiddenAndNormalColours) {
  testing::ProgramFixture f;
  f.machine.type("a<Enter>");
  f.ctx.toolkit.input_field(10, 40, 3, "");
  EXPECT_EQ(f.machine.screen.cursor_shape(), platform::CursorShape::hidden);
  // Text printed after the return shows whether the emphasis was switched off, since the field
  // itself keeps its colours.
  f.ctx.toolkit.print_at(1, 1, "N", Role::current);
  EXPECT_EQ(colours_at(f.machine.screen, 1, 1), "2/0");
}

TEST(InputField, BackspaceErasesOnTheScreenAndBeepsAtTheFirstPosition) {
  testing::ProgramFixture f;
  // The first backspace beeps and changes nothing. The last one takes back the B, leaving "A" and
  // the cursor on the second position, column 11.
  f.machine.type("<Bksp>ab<Bksp>");
  EXPECT_THROW(f.ctx.toolkit.input_field(5, 10, 3, ""), platform::KeysExhausted);
  const auto& screen = f.machine.screen;
  EXPECT_EQ(screen.beeps(), 1);
  EXPECT_EQ(text_at(screen, 5, 10, 12), "A  ");
  EXPECT_EQ(screen.cursor_row(), 5);
  EXPECT_EQ(screen.cursor_col(), 11);
}

TEST(InputField, AnInvalidAnswerShowsTheMessageWaitsAndClearsTheField) {
  const struct {
    int row;
    int col;
    int message_row;
    // Columns 65 and 66 are the two sides of the limit: up to 65 the message covers the field,
    // beyond it the message moves to row 24, column 1.
    int message_col;
  } cases[] = {{10, 40, 10, 40}, {10, 65, 10, 65}, {10, 66, 24, 1}, {3, 78, 24, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("field at column " + std::to_string(c.col));
    testing::ProgramFixture f;
    f.machine.type("Qx");
    EXPECT_THROW(f.ctx.toolkit.input_field(c.row, c.col, 1, "Y\\N\\"), platform::KeysExhausted);

    // The waits are the first answer, the pause after the message and the question asked again,
    // where the script ends.
    ASSERT_EQ(f.keys.waits(), 3u);
    const auto& at_message = f.keys.at_wait(1);
    EXPECT_EQ(text_at(at_message, c.message_row, c.message_col, c.message_col + 12),
              "INVALID ENTRY")
        << screen_dump(at_message);
    EXPECT_EQ(colours_at(at_message, c.message_row, c.message_col), "14/0");
    EXPECT_EQ(text_at(at_message, 24, 27, 51), "Press any key to continue")
        << screen_dump(at_message);
    // With the message on row 24 the refused character is still in the field during the pause.
    if (c.message_row == 24) {
      EXPECT_EQ(text_at(at_message, c.row, c.col, c.col), "Q");
    }

    const auto& asked_again = f.keys.at_wait(2);
    // Fourteen blanks replace the thirteen characters of the message. The limits stop the
    // comparison at column 80, the end of the row.
    EXPECT_EQ(text_at(asked_again, c.message_row, c.message_col, std::min(80, c.message_col + 13)),
              std::string(std::min(14, 81 - c.message_col), ' '))
        << screen_dump(asked_again);
    EXPECT_EQ(text_at(asked_again, c.row, c.col, c.col), " ");
    EXPECT_EQ(text_at(asked_again, 24, 1, 80), std::string(80, ' '));
    EXPECT_EQ(asked_again.cursor_row(), c.row);
    EXPECT_EQ(asked_again.cursor_col(), c.col);
    EXPECT_EQ(f.machine.screen.beeps(), 1);
  }
}

TEST(InputFieldWithDefault, ShowsTheDefaultAndAnswersWhatWasTyped) {
  const struct {
    const char* what;
    const char* current;
    const char* script;
    const char* shown;
    // The answer to Enter alone is "\r" even when a default is shown, so the caller has to put the
    // default in its place. A default of " 9" leaves the field blank.
    std::string answer;
  } cases[] = {
      {"Enter alone keeps the default", "12", "<Enter>", "12", "\r"},
      {"typed text, not the rest of the default", "12", "5<Enter>", "12", "5 "},
      {"a full answer", "12", "07", "12", "07"},
      {"a default starting with a space is not shown", " 9", "<Enter>", "  ", "\r"},
      {"an empty default", "", "3<Enter>", "  ", "3 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ProgramFixture f;
    f.machine.type(c.script);
    EXPECT_EQ(f.ctx.toolkit.input_field_with_default(11, 58, 2, c.current, ""), c.answer);
    const auto& at_first_key = f.keys.at_wait(0);
    EXPECT_EQ(text_at(at_first_key, 11, 58, 59), c.shown) << screen_dump(at_first_key);
    EXPECT_EQ(colours_at(at_first_key, 11, 58), "14/0");
    EXPECT_EQ(at_first_key.cursor_col(), 58) << "typing starts at the first position";
  }
}

TEST(InputFieldWithDefault, ARefusedAnswerIsAskedAgainWithAnEmptyField) {
  testing::ProgramFixture f;
  // Z is refused, x answers the pause and b is accepted as "B". The default "A" stands in the
  // field for the first question but not for the second.
  f.machine.type("Zxb");
  EXPECT_EQ(f.ctx.toolkit.input_field_with_default(13, 65, 1, "A", "A\\B\\\r\\"), "B");
  ASSERT_EQ(f.keys.waits(), 3u);
  EXPECT_EQ(text_at(f.keys.at_wait(0), 13, 65, 65), "A");
  EXPECT_EQ(text_at(f.keys.at_wait(2), 13, 65, 65), " ");
}

}  // namespace
}  // namespace vocato
