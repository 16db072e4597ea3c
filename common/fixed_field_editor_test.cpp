/*
 * Drives the field editor with scripted keys on a headless screen and checks the text returned,
 * the echo, the number of keys read, the cursor and the beeps. The first table covers the plain
 * editor, the second sets policies beside it, and single tests cover resuming, colours and a
 * message over the field. The fields are 8 columns wide from column 57, so their echo is read at
 * columns 57 to 64.
 */
#include "common/fixed_field_editor.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "common/colour_scheme.h"
#include "common/test_support/program_harness.h"
#include "common/test_support/screen_text.h"
#include "platform/headless/key_script.h"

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

// Gives each test its own machine, with a writer on its screen. The scheme is declared before the
// writer, which is built from it.
class EditorTest : public ::testing::Test {
 protected:
  vocato::testing::Machine machine;
  ColourScheme scheme = derive_colour_scheme(2);
  ScreenWriter writer{machine.screen, scheme};
};

class EditFixedFieldTest : public EditorTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditFixedFieldTest, EditsInOverwriteMode) {
  const EditCase& c = GetParam();
  // The extra Enter is a stopper: an editor that missed its ending key would read it and make the
  // count one too high, instead of running out of keys.
  machine.type(c.keys + "<Enter>");
  const std::string result = edit_fixed_field(writer, *machine.keys_, 17, 57, 8, c.start);
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(machine.keys_read(), c.keys_read);
  EXPECT_EQ(vocato::testing::text_at(machine.screen, 17, 57, 64), c.result);
}

// In arrows_move_without_erasing, "abc" leaves the cursor on 4, two Lefts take it to 2, X replaces
// b, Right passes c and Y lands on 4: "aXcY", nine keys with Enter. In pc_letters_are_typed each
// UTF-8 sequence in the script arrives as one key of one byte, so Z, o, two such characters and
// Enter make five.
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

TEST(EditFixedFieldScreen, BackspaceOnTheFirstCharacterOfAGivenText) {
  vocato::testing::Machine machine;
  const ColourScheme scheme = derive_colour_scheme(2);
  ScreenWriter writer(machine.screen, scheme);
  // The edit starts on position 1, so Backspace has nowhere to go back to; it blanks the X and
  // leaves Y and Z in place.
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
  // Two edits read from this one script: the first stops at Del, and c and Up are left for the
  // second.
  machine.type("ab<Del>c<Up>");
  // From position 3, a and b replace Z and W, which leaves the cursor on 5.
  FixedFieldEdit edit{17, 57, 8, "XYZW    ", 3, {.also_ends = ends_on_delete}};
  const FixedFieldEnd first = edit_fixed_field(writer, *machine.keys_, edit);
  EXPECT_EQ(first.text, "XYab    ");
  EXPECT_TRUE(platform::is_extended(first.key, platform::scan::del));
  EXPECT_EQ(first.position, 5);

  // Carrying over the text and the position is all that resuming takes, so c lands on 5, just
  // after the b.
  edit.text = first.text;
  edit.start_position = first.position;
  const FixedFieldEnd second = edit_fixed_field(writer, *machine.keys_, edit);
  EXPECT_EQ(second.text, "XYabc   ");
  EXPECT_TRUE(platform::is_extended(second.key, platform::scan::up));

  // The request still holds "XYab    " and position 5, as the second result was not copied back;
  // the four digits fill 5 to 8 without the c.
  machine.type("1234");
  const FixedFieldEnd full = edit_fixed_field(writer, *machine.keys_, edit);
  EXPECT_EQ(full.text, "XYab1234");
  EXPECT_TRUE(full.key.empty()) << "typing into the last position ends it";
}

bool is_tab(const platform::Key& key) {
  return platform::is_char(key, platform::ascii::tab);
}

// Capitals for a-z; a code beyond ASCII is refused.
std::optional<char> ascii_capitals(char typed) {
  // The cast matters where char is signed: a code such as 0x82 would be negative there and pass as
  // ASCII.
  if (static_cast<unsigned char>(typed) >= 128) return std::nullopt;
  return typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
}

// The keys on which the callers' policies differ, each beside the plain
// editor on the same keys.
struct PolicyCase {
  const char* label;
  FieldPolicy policy;
  std::string keys;
  std::string result;
  std::string ended_by;  // a key script; empty when filling the last position ended it
  int beeps = 0;
};

// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const PolicyCase& c, std::ostream* out) {
  *out << c.label;
}

class FieldPolicyTest : public EditorTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(FieldPolicyTest, DecidesWhatTheKeysDo) {
  const PolicyCase& c = GetParam();
  machine.type(c.keys);
  const FixedFieldEnd end =
      edit_fixed_field(writer, *machine.keys_, {17, 57, 8, std::string(8, ' '), 1, c.policy});
  EXPECT_EQ(end.text, c.result);
  EXPECT_EQ(vocato::testing::text_at(machine.screen, 17, 57, 64), c.result) << "the echo";
  EXPECT_EQ(end.filled(), c.ended_by.empty());
  // Compared as a key, so the script name is parsed first; a filled field returns the empty key,
  // which needs no parsing.
  const platform::Key ended_by =
      c.ended_by.empty() ? platform::Key{} : platform::parse_key_script(c.ended_by).at(0);
  EXPECT_EQ(end.key, ended_by);
  // Every key typed has to be used, so an edit that ended too early fails here even if its text is
  // right.
  EXPECT_EQ(machine.keys_read(), platform::parse_key_script(c.keys).size());
  EXPECT_EQ(machine.screen.beeps(), c.beeps);
}

// With "abc<Left><Left>x" the plain editor moves from 4 to 2 and overwrites b, giving "axc"; with
// left_erases the two Lefts blank c and then b, giving "ax". In the refused case the cursor stays
// on 2 after the beep, so b becomes the B of "AB". The literals are split before b because a hex
// escape takes in every hex digit that follows it, and b is one.
INSTANTIATE_TEST_SUITE_P(
    Policies, FieldPolicyTest,
    ::testing::Values(
        PolicyCase{"plain_right_stays_on_the_last", {}, "abcdefg<Right>h", "abcdefgh", ""},
        PolicyCase{"right_at_last_ends",
                   {.right_at_last = RightAtLast::ends},
                   "abcdefg<Right>",
                   "abcdefg ",
                   "<Right>"},
        PolicyCase{"right_at_last_ends_only_there",
                   {.right_at_last = RightAtLast::ends},
                   "ab<Right>c<Enter>",
                   "ab c    ",
                   "<Enter>"},
        PolicyCase{"plain_left_keeps_what_it_passes",
                   {},
                   "abc<Left><Left>x<Enter>",
                   "axc     ",
                   "<Enter>"},
        PolicyCase{
            "left_erases", {.left_erases = true}, "abc<Left><Left>x<Enter>", "ax      ", "<Enter>"},
        PolicyCase{"filter_stores_its_character",
                   {.filter = ascii_capitals},
                   "ab1<Enter>",
                   "AB1     ",
                   "<Enter>"},
        PolicyCase{"plain_stores_a_pc_letter",
                   {},
                   "a\xC3\xA9"
                   "b<Enter>",
                   "a\x82"
                   "b     ",
                   "<Enter>"},
        PolicyCase{"filter_refuses_with_a_beep_in_place",
                   {.filter = ascii_capitals},
                   "a\xC3\xA9"
                   "b<Enter>",
                   "AB      ",
                   "<Enter>",
                   1},
        PolicyCase{"plain_ignores_tab", {}, "a<Tab>b<Enter>", "ab      ", "<Enter>"},
        PolicyCase{"an_extra_key_ends", {.also_ends = is_tab}, "a<Tab>", "a       ", "<Tab>"}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

// The echo takes the policy's colours, the current ones by default, and the
// editor leaves the normal colours set and the cursor as the policy says.
TEST_F(EditorTest, EchoesInThePolicyColoursAndLeavesTheCursorAsAsked) {
  const std::string emphasis =
      std::to_string(scheme.emphasis_fg) + "/" + std::to_string(scheme.emphasis_bg);
  const std::string bar = std::to_string(scheme.bar_fg) + "/" + std::to_string(scheme.bar_bg);
  const std::string normal =
      std::to_string(scheme.normal_fg) + "/" + std::to_string(scheme.normal_bg);

  // An edit without a policy echoes in the current colours, so the emphasis set here must show up
  // in the field.
  writer.set_emphasis();
  machine.type("a<Enter>");
  edit_fixed_field(writer, *machine.keys_, {17, 57, 8, std::string(8, ' ')});
  EXPECT_EQ(vocato::testing::colours_at(machine.screen, 17, 57), emphasis);
  EXPECT_EQ(machine.screen.cursor_shape(), platform::CursorShape::hidden);

  machine.type("b<Enter>");
  edit_fixed_field(
      writer, *machine.keys_,
      {18, 57, 8, std::string(8, ' '), 1, {.echo = Role::bar, .keeps_cursor_shown = true}});
  EXPECT_EQ(vocato::testing::colours_at(machine.screen, 18, 57), bar);
  EXPECT_EQ(machine.screen.cursor_shape(), platform::CursorShape::visible);

  // Writes in the current colours to find out which ones the editor left set; after an echo in the
  // bar's colours they must be the normal ones.
  writer.print_at(19, 57, "c", Role::current, LineEnd::no);
  EXPECT_EQ(vocato::testing::colours_at(machine.screen, 19, 57), normal);
}

// A message over the field stays until a key, which shows the text again
// before it acts, even a key that ends the editing.
TEST_F(EditorTest, AMessageOverTheFieldStaysUntilTheFirstKey) {
  FixedFieldEdit edit{17, 57, 8, "abc     ", 1, {}, true};
  writer.print_at(17, 57, "REFUSED!", Role::current, LineEnd::no);
  // No key has been typed, so the editor runs out of keys at its first wait, before the repaint
  // that a key triggers.
  EXPECT_THROW(edit_fixed_field(writer, *machine.keys_, edit), platform::KeysExhausted);
  EXPECT_EQ(vocato::testing::text_at(machine.screen, 17, 57, 64), "REFUSED!");

  machine.type("<Enter>");
  EXPECT_EQ(edit_fixed_field(writer, *machine.keys_, edit).text, "abc     ");
  EXPECT_EQ(vocato::testing::text_at(machine.screen, 17, 57, 64), "abc     ");

  writer.print_at(17, 57, "REFUSED!", Role::current, LineEnd::no);
  machine.type("<Right>x<Enter>");
  EXPECT_EQ(edit_fixed_field(writer, *machine.keys_, edit).text, "axc     ");
  EXPECT_EQ(vocato::testing::text_at(machine.screen, 17, 57, 64), "axc     ");
}

}  // namespace
}  // namespace vocato
