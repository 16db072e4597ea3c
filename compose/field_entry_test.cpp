/*
 * Checks the layout parser directly and the form editor through typed key scripts on a headless
 * machine. Most form tests end with an answer to the closing question and compare the returned
 * values, which are padded to the field width. Others let the keys run out, catch KeysExhausted
 * and look at the screen as it stood at a given wait for a key.
 */
#include "compose/field_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/test_support/program_fixture.h"
#include "common/test_support/screen_text.h"
#include "platform/headless/key_script.h"
#include "platform/headless/scripted_keys.h"

namespace vocato::compose {
namespace {

using vocato::testing::text_at;

// The expected places list length, row and column in the order of the digits: "200710" is length
// 20, row 7, column 10.
TEST(FieldLayout, ReadsGroupsOfSixDigitsUpToLastxx) {
  EXPECT_EQ(parse_field_layout("200710200810200910LASTXX"),
            (std::vector<FieldPlace>{{20, 7, 10}, {20, 8, 10}, {20, 9, 10}}));
  EXPECT_EQ(parse_field_layout("022019022022022025LASTXX"),
            (std::vector<FieldPlace>{{2, 20, 19}, {2, 20, 22}, {2, 20, 25}}));
  // A row above 25 is lowered by 50.
  EXPECT_EQ(parse_field_layout("057205LASTXX"), (std::vector<FieldPlace>{{5, 22, 5}}));
  // A layout with no fields is valid and gives an empty list, which is not the same as nullopt.
  EXPECT_EQ(parse_field_layout("LASTXX"), std::vector<FieldPlace>{});
  EXPECT_EQ(parse_field_layout("2007"), std::nullopt);
  // Six characters long, so it is the digit test that refuses it and not the length test.
  EXPECT_EQ(parse_field_layout("20071x"), std::nullopt);
  EXPECT_EQ(parse_field_layout("200710"), std::nullopt) << "no end group";
}

// The form has three fields of five characters in column 10, on rows 5, 6 and 7.
class FieldEntryTest : public ::testing::Test {
 protected:
  // The keys are queued before the form starts, so they must also answer the closing question;
  // otherwise KeysExhausted is thrown.
  std::vector<std::string> run(std::string_view keys, const FieldEntryRules& rules = {}) {
    f.machine.type(keys);
    return field_entry(f.ctx.toolkit, places, rules);
  }

  testing::ProgramFixture f;
  const std::vector<FieldPlace> places = *parse_field_layout("050510050610050710LASTXX");
};

// In the full field case, the e of "abcdefg" fills the first field and moves on, so f and g land
// in the second. In the Up case, x replaces only the a of "ab", because a field entered again
// keeps its text and starts at its first position. The last case confirms with PgDn, which counts
// as yes.
TEST_F(FieldEntryTest, TypesOverTheFieldsAndMovesBetweenThem) {
  struct Case {
    const char* name;
    const char* keys;
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {"Enter leaves each field", "ab<Enter>cd<Enter><Enter>Y", {"ab   ", "cd   ", "     "}},
      {"a full field is left forward", "abcdefg<Enter><Enter>Y", {"abcde", "fg   ", "     "}},
      {"Up goes back and types over",
       "ab<Enter>cd<Up>x<Down><Down><Enter>Y",
       {"xb   ", "cd   ", "     "}},
      {"Up on the first field stays there",
       "<Up>a<Ctrl-F><Down><Enter>Y",
       {"a    ", "     ", "     "}},
      {"Backspace blanks the character before the cursor",
       "abc<Bksp><Bksp>x<Enter><Enter><Enter>Y",
       {"ax   ", "     ", "     "}},
      {"Backspace on the first position blanks it",
       "<Bksp>a<Left><Bksp><Enter><Enter><Enter>Y",
       {"     ", "     ", "     "}},
      {"Left stops at the first position, Right leaves at the end",
       "<Left><Left>ab<Right><Right><Right>c<Enter><Enter>Y",
       {"ab   ", "c    ", "     "}},
      {"Home, Esc and other keys are ignored",
       "<Home><Esc><F3>a<Enter><Enter><Enter>Y",
       {"a    ", "     ", "     "}},
      {"End leaves forward", "a<End>b<End><End>Y", {"a    ", "b    ", "     "}},
      {"N at Are you sure starts again with blank fields",
       "ab<Enter><Enter><Enter>Ncd<Enter><Enter><Enter><PgDn>",
       {"cd   ", "     ", "     "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case, so that no screen contents or key count carry over.
    testing::ProgramFixture fresh;
    fresh.machine.type(c.keys);
    std::vector<std::string> values;
    ASSERT_NO_THROW(values = field_entry(fresh.ctx.toolkit, places, {}));
    EXPECT_EQ(values, c.values);
    // Too few keys would throw; this catches the opposite, a form that finished with keys left
    // over.
    EXPECT_EQ(fresh.machine.keys_read(), platform::parse_key_script(c.keys).size())
        << c.name << ": every key is read";
  }
}

// Y directly follows End, so the second and third fields are never entered and come back blank.
TEST_F(FieldEntryTest, EndEndsTheFormWhenTheRulesSaySo) {
  FieldEntryRules rules;
  rules.end_ends_form = true;
  EXPECT_EQ(run("ab<End>Y", rules), (std::vector<std::string>{"ab   ", "     ", "     "}));
}

TEST_F(FieldEntryTest, TheFieldsStandInTheDataColoursAndTheQuestionOnRow23) {
  f.machine.type("ab<Enter>");
  EXPECT_THROW(field_entry(f.ctx.toolkit, places, {}), platform::KeysExhausted);
  // Waits count from 0: a, b and Enter are read at waits 0 to 2, so wait 3 is the first one in the
  // second field.
  const auto& at_second = f.keys.at_wait(3);
  EXPECT_EQ(text_at(at_second, 5, 10, 14), "ab   ");
  EXPECT_EQ(testing::colours_at(at_second, 5, 10), "15/11");
  EXPECT_EQ(at_second.cursor_row(), 6);
  EXPECT_EQ(at_second.cursor_col(), 10);

  // A separate machine, since the first form was broken off in its second field.
  testing::ProgramFixture confirm;
  confirm.machine.type("<Enter><Enter><Enter>");
  EXPECT_THROW(field_entry(confirm.ctx.toolkit, places, {}), platform::KeysExhausted);
  EXPECT_EQ(text_at(confirm.machine.screen, 23, 30, 50), "Are you sure? [Y/N]: ");
}

TEST_F(FieldEntryTest, ARefusedFieldIsEnteredAgain) {
  FieldEntryRules rules;
  rules.on_leave = [&](std::size_t field, std::vector<std::string>& values) {
    return refuse_duplicate(f.ctx.toolkit, places, field, values, true);
  };
  // "ab" twice (the second in capitals) is a duplicate: refused with a
  // message, then typed anew.
  const auto values = run("ab<Enter>AB<Enter> cd<Enter><Enter>Y", rules);
  EXPECT_EQ(values, (std::vector<std::string>{"ab   ", "cd   ", "     "}));
  // Six keys are read at waits 0 to 5, so the message stands at wait 6. The space before "cd" in
  // the script is the key that dismisses it and does not reach the field.
  const auto& refused = f.keys.at_wait(6);
  EXPECT_EQ(text_at(refused, 6, 10, 22), "DUP ON SCREEN") << testing::screen_dump(refused);
  EXPECT_EQ(text_at(refused, 23, 27, 51), "Press any key to continue");
  EXPECT_EQ(refused.cursor_shape(), platform::CursorShape::visible)
      << "the cursor stays on from field to field";
  // All 13 columns of the message are blank again, though the field is only five wide.
  EXPECT_EQ(text_at(f.keys.at_wait(7), 6, 10, 22), "             ");
}

}  // namespace
}  // namespace vocato::compose
