/*
 * Types scripted keys into an eight-column field at row 17, column 57 and checks the text
 * returned, the keys used and the cells on the screen. A table drives the simple overload; the
 * single tests after it cover a field that already holds text and an edit that a caller's own key
 * ends and the caller then takes up again.
 */
#include "common/fixed_field_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "common/colour_scheme.h"
#include "common/test_support/program_harness.h"
#include "common/test_support/screen_text.h"

namespace vocato {
namespace {

struct EditCase {
  const char* label;
  std::string start;
  std::string keys;
  std::string result;
  std::size_t keys_read;  // keys the editor used; the rest stay unread
};

// Names the case in test output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const EditCase& c, std::ostream* out) {
  *out << c.label;
}

class EditFixedFieldTest : public ::testing::TestWithParam<EditCase> {
 protected:
  vocato::testing::Machine machine;
  ColourScheme scheme = derive_colour_scheme(2);
  ScreenWriter writer{machine.screen, scheme};
};

TEST_P(EditFixedFieldTest, EditsInOverwriteMode) {
  const EditCase& c = GetParam();
  // The extra Enter ends an edit that did not stop where its case expects, and keys_read then
  // shows it: eight letters fill the field, so the count is 8 and this Enter stays unread.
  machine.type(c.keys + "<Enter>");
  const std::string result = edit_fixed_field(writer, *machine.keys_, 17, 57, 8, c.start);
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(machine.keys_read(), c.keys_read);
  // The editor draws just the cells it changes; the untouched ones match because every case starts
  // with a blank field on a blank screen.
  EXPECT_EQ(vocato::testing::text_at(machine.screen, 17, 57, 64), c.result);
}

// In the arrows case abc leaves the cursor on 4, two Lefts bring it to 2, X goes there and moves
// it to 3, Right skips c and Y lands on 4: aXcY after 9 keys, Enter included.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditFixedFieldTest,
    ::testing::Values(
        EditCase{"eighth_character_ends", "        ", "ABCDEFGH", "ABCDEFGH", 8},
        EditCase{"keeps_case", "        ", "smith<Enter>", "smith   ", 6},
        EditCase{"backspace_blanks_previous", "        ", "abc<Bksp>d<Enter>", "abd     ", 6},
        // At the first position Backspace blanks the character under the cursor.
        EditCase{"backspace_at_first_blanks_it", "        ", "x<Left><Bksp><Enter>", "        ", 4},
        EditCase{"arrows_move_without_erasing", "        ", "abc<Left><Left>X<Right>Y<Enter>",
                 "aXcY    ", 9},
        EditCase{"left_stops_at_first", "        ", "<Left><Left>z<Enter>", "z       ", 4},
        EditCase{"pc_letters_are_typed", "        ", "Zo\xC3\xAB\xE2\x95\x94<Enter>",
                 "Zo\x89\xC9    ", 5},
        EditCase{"escape_delete_and_controls_ignored", "        ",
                 "a<Esc><Del><Ctrl-B><F1>b<Enter>", "ab      ", 7},
        EditCase{"up_ends", "        ", "ab<Up>", "ab      ", 3},
        EditCase{"down_ends", "        ", "ab<Down>", "ab      ", 3},
        EditCase{"end_ends", "        ", "ab<End>", "ab      ", 3},
        EditCase{"ctrl_a_ends", "        ", "ab<Ctrl-A>", "ab      ", 3},
        EditCase{"ctrl_f_ends", "        ", "ab<Ctrl-F>", "ab      ", 3}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

// Position 1 has nothing before it, so the cursor stays and X itself is blanked, while Y and Z
// keep their places.
TEST(EditFixedFieldScreen, BackspaceOnTheFirstCharacterOfAGivenText) {
  vocato::testing::Machine machine;
  const ColourScheme scheme = derive_colour_scheme(2);
  ScreenWriter writer(machine.screen, scheme);
  machine.type("<Bksp><Enter>");
  EXPECT_EQ(edit_fixed_field(writer, *machine.keys_, 17, 57, 8, "XYZ     "), " YZ     ");
  EXPECT_EQ(machine.screen.cursor_shape(), platform::CursorShape::hidden);
}

bool ends_on_delete(const platform::Key& key) {
  return platform::is_extended(key, platform::scan::del);
}

// A caller that handles keys of its own (a form's Del) gets the key, the
// text so far and the position, and can go on from there.
TEST(EditFixedFieldScreen, HandsBackTheKeyThatEndedItAndWhere) {
  vocato::testing::Machine machine;
  const ColourScheme scheme = derive_colour_scheme(2);
  ScreenWriter writer(machine.screen, scheme);
  machine.type("ab<Del>c<Up>");
  FixedFieldEdit edit{17, 57, 8, "XYZW    ", 3, ends_on_delete};
  // From position 3, a and b replace Z and W and leave the cursor on 5, where Del ends the edit
  // without changing the text.
  const FixedFieldEnd first = edit_fixed_field(writer, *machine.keys_, edit);
  EXPECT_EQ(first.text, "XYab    ");
  EXPECT_TRUE(platform::is_extended(first.key, platform::scan::del));
  EXPECT_EQ(first.position, 5);

  edit.text = first.text;
  edit.start_position = first.position;
  const FixedFieldEnd second = edit_fixed_field(writer, *machine.keys_, edit);
  EXPECT_EQ(second.text, "XYabc   ");
  EXPECT_TRUE(platform::is_extended(second.key, platform::scan::up));

  // edit still holds the first result and position 5, as the second was not copied back, so four
  // digits fill 5 to 8 and the loop ends with no key stored.
  machine.type("1234");
  const FixedFieldEnd full = edit_fixed_field(writer, *machine.keys_, edit);
  EXPECT_EQ(full.text, "XYab1234");
  EXPECT_TRUE(full.key.empty()) << "typing into the last position ends it";
}

}  // namespace
}  // namespace vocato
