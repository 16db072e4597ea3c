/*
 * Drives edit_page with scripted keys on small made-up pages and compares the stored values, the
 * groups' marks and the screens seen at the waits for a key. One table of cases covers moving,
 * checking, marking and the skill list; a second covers words carried from line to line. The
 * single tests at the end look at prompts, colours and the list window. A screen is looked up by
 * the number of the wait it stood at, so adding or dropping a key in a script shifts the numbers
 * after it.
 */
#include "entry/page_editor.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/test_support/screen_text.h"
#include "common/text.h"
#include "entry/form_screen.h"
#include "entry/test_support/form_fixture.h"

namespace vocato::entry {
namespace {

using records::FieldDescriptor;
using vocato::testing::text_at;

// A page of two groups:
//   1 key 20/1   2 title A (important)   3 from month m (key)  4 its year
//   5 day D      6 skill S
//   7 key 20/2   8 hours N               9 type 4
records::FieldList two_group_fields() {
  // The first three arguments are width, row and column. Field 2 is 6 wide, so "Typist" fills it
  // and the End after it is pressed on field 3, while "Clerk" leaves the cursor in field 2. The
  // skill field is 20 wide, which none of the names typed here fills.
  return testing::field_list({
      FieldDescriptor::key_field(20, 1, 1),
      FieldDescriptor::data_field(6, 3, 10, 'A', 'M', 17),
      FieldDescriptor::data_field(2, 4, 10, 'm', '-', 15),
      FieldDescriptor::data_field(2, 4, 13, 'Y', '-', 0),
      FieldDescriptor::data_field(2, 5, 10, 'D', '-', 40),
      FieldDescriptor::data_field(20, 6, 10, 'S', '-', 42),
      FieldDescriptor::key_field(20, 2, 0),
      FieldDescriptor::data_field(2, 8, 10, 'N', '-', 15),
      FieldDescriptor::data_field(1, 9, 10, '4', '-', 19),
  });
}

// Shared by both parameterised suites. WrapPageTest does not compare `messages`, so a refusal
// listed in one of its cases would go unnoticed.
struct EditCase {
  const char* label;
  // Keyed by field number; a field not listed starts as the page makes it.
  std::map<int, std::string> loaded;  // values before the edit
  // A name in angle brackets is one key press, other characters are typed as they stand. Filling a
  // field moves on without Enter, so scripts that fill one have no key for leaving it.
  std::string keys;
  // Fields left out here are not compared, so a case names those it is about.
  std::map<int, std::string> values;  // values after it
  // One character a group, in page order: a blank for untouched, C for changed, R when a field
  // feeding the key changed. "R " is thus a rekeyed first group beside an untouched second.
  std::string marks;                  // of the key fields 1 and 7
  std::vector<std::string> messages;  // the refusals shown, in order
};

// NOLINTNEXTLINE(readability-identifier-naming): the name GoogleTest looks for
void PrintTo(const EditCase& c, std::ostream* out) {
  *out << c.label;
}

// Valid as it stands, so passing through a field brings up no message. Field 6 is left out, so the
// skill cases start from an empty field.
const std::map<int, std::string> filled = {{2, "Clerk"}, {3, "06"}, {4, "95"},
                                           {5, "12"},    {8, "40"}, {9, "1"}};

class EditPageTest : public ::testing::TestWithParam<EditCase> {
 protected:
  // The messages on row 23 each time the page waited at "Press any key".
  std::vector<std::string> refusals() {
    // Rebuilt from the screens kept at the waits: those with the prompt on row 22 are refusals,
    // the others are waits of the field editor or the list window.
    std::vector<std::string> shown;
    for (std::size_t n = 0; n < f.program.keys.waits(); ++n) {
      const platform::Screen& screen = f.program.keys.at_wait(n);
      if (text_at(screen, 22, 27, 51) == "Press any key to continue") {
        std::string message = text_at(screen, 23, 1, 80);
        // The message is centred, so the blanks on both sides are cut. On a blank row both
        // searches find nothing: the first erase empties the string, and npos + 1 wraps to 0, a
        // valid place for the second.
        message.erase(0, message.find_first_not_of(' '));
        message.erase(message.find_last_not_of(' ') + 1);
        shown.push_back(message);
      }
    }
    return shown;
  }

  testing::FormFixture f;
};

TEST_P(EditPageTest, EditsChecksAndMarks) {
  const EditCase& c = GetParam();
  history::PageState page(5, 1, two_group_fields());
  // Loading through set_value leaves the marks blank, so the marks compared below come from the
  // edit alone.
  for (const auto& [number, value] : c.loaded) page.set_value(number, value);
  f.program.machine.type(c.keys);
  edit_page(f.form_keys(), page, *f.skills);
  // Trailing blanks are cut, so a case can write "Clerk" for a field 6 wide and "" for a deleted
  // one.
  for (const auto& [number, value] : c.values) {
    EXPECT_EQ(trimmed_right(page.value(number)), value) << "field " << number;
  }
  // The marks are read at key fields 1 and 7, which stand for their groups.
  const std::string marks{page.mark(1), page.mark(7)};
  EXPECT_EQ(marks, c.marks);
  EXPECT_EQ(refusals(), c.messages);
  EXPECT_EQ(f.program.machine.keys_read(), f.program.keys.waits()) << "every key was used";
}

// Five Downs lead from field 2 to field 8, as key field 7 is skipped. In number_refuses_letters
// "x" makes "x0", which is refused; Enter answers the prompt and "4" gives "40" again, equal to
// the value on entry, so nothing is marked. In day_bounded_by_month_entered "02" fills the month,
// Enter passes the year, "30" is refused against that month and "29" is taken. In
// up_on_first_field_stays_there Up restarts field 2 at its first place, so Z replaces the "a" of
// "aberk".
INSTANTIATE_TEST_SUITE_P(
    Keys, EditPageTest,
    ::testing::Values(
        EditCase{"text_marks_its_group_changed", filled, "Typist<End>", {{2, "Typist"}}, "C ", {}},
        EditCase{"unchanged_value_marks_nothing", filled, "Clerk<End>", {{2, "Clerk"}}, "  ", {}},
        EditCase{"key_month_marks_rekeyed", filled, "<Enter>07<End>", {{3, "07"}}, "R ", {}},
        // The year of a key month is part of the key date.
        EditCase{"year_of_key_month_marks_rekeyed",
                 filled,
                 "<Enter><Enter>96<End>",
                 {{4, "96"}},
                 "R ",
                 {}},
        EditCase{"second_group_has_its_own_mark",
                 filled,
                 "<Down><Down><Down><Down><Down>37<End>",
                 {{8, "37"}},
                 " C",
                 {}},
        EditCase{"one_digit_right_aligned",
                 filled,
                 "<Down><Down><Down><Down><Down><Del>Y8<Enter><End>",
                 {{8, "08"}, {9, "1"}},
                 " C",
                 {}},
        EditCase{"number_refuses_letters",
                 filled,
                 "<Down><Down><Down><Down><Down>x<End><Enter>4<End>",
                 {{8, "40"}},
                 "  ",
                 {"Sorry, Input Must Be Numeric. Please Re-Enter"}},
        EditCase{"up_on_first_field_stays_there", filled, "ab<Up>Z<End>", {{2, "Zberk"}}, "C ", {}},
        EditCase{"up_goes_back_across_groups",
                 filled,
                 "<Down><Down><Down><Down><Down><Up>TYPING<End>",
                 {{6, "TYPING"}},
                 "C ",
                 {}},
        EditCase{"day_bounded_by_month_entered",
                 {{2, "Clerk"}},
                 "<Enter>02<Enter>30<Enter>29<End>",
                 {{3, "02"}, {5, "29"}},
                 "R ",
                 {"Invalid day... Please Re-Enter..."}},
        EditCase{"important_field_left_blank",
                 {},
                 "<Enter><Enter>Cook<End>",
                 {{2, "Cook"}},
                 "C ",
                 {"This is an Important Item. Please Enter it"}},
        EditCase{"delete_skips_importance", filled, "<Del>Y<End>", {{2, ""}}, "C ", {}},
        EditCase{"delete_answered_no_keeps_value", filled, "<Del>N<End>", {{2, "Clerk"}}, "  ", {}},
        EditCase{"end_checks_its_field",
                 filled,
                 "<Enter><Enter><Enter>4<End><Enter>1<End>",
                 {{5, "12"}},
                 "  ",
                 {"Invalid day... Please Re-Enter..."}},
        EditCase{"blank_choice_refused",
                 {{2, "Clerk"}},
                 "<Down><Down><Down><Down><Down><Down><Enter><Enter>2",
                 {{9, "2"}},
                 " C",
                 {"Enter 1 Through 4, Please"}},
        EditCase{"skill_kept_as_typed",
                 filled,
                 "<Down><Down><Down><Down>typing<End>",
                 {{6, "typing"}},
                 "C ",
                 {}},
        // F2 lists the working table's names from what the skill field holds;
        // Enter puts one in and leaves the field, Esc goes on editing it.
        EditCase{"f2_lists_all_names_and_enter_puts_one_in",
                 filled,
                 "<Down><Down><Down><Down><F2><Down><Enter><End>",
                 {{6, "NEGOTIATING"}},
                 "C ",
                 {}},
        EditCase{"f2_lists_the_names_the_field_begins",
                 filled,
                 "<Down><Down><Down><Down>ty<F2><Enter><End>",
                 {{6, "TYPING"}},
                 "C ",
                 {}},
        EditCase{"f2_letters_move_in_the_list",
                 filled,
                 "<Down><Down><Down><Down><F2>pu<Enter><End>",
                 {{6, "PUBLIC SPEAKING"}},
                 "C ",
                 {}},
        EditCase{"f2_escape_leaves_the_field_as_it_was",
                 filled,
                 "<Down><Down><Down><Down>we<F2><Down><Esc>lding<End>",
                 {{6, "welding"}},
                 "C ",
                 {}},
        EditCase{"leaving_the_last_field_ends",
                 filled,
                 "<Down><Down><Down><Down><Down><Down>3",
                 {{9, "3"}},
                 " C",
                 {}}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

// Three text lines of 12 that go on from one to the next, the third in a
// group of its own (as the duties of a position are stored):
//   1 key 20/1   2 line A   3 line A+   4 key 20/2   5 line A+   6 hours N
records::FieldList three_line_fields() {
  // Field 5 continues field 3 although key field 4 lies between them, so a word carried there
  // changes the second group.
  return testing::field_list({
      FieldDescriptor::key_field(20, 1, 1),
      FieldDescriptor::data_field(12, 3, 10, 'A', '-', 15),
      FieldDescriptor::data_field(12, 4, 10, 'A', records::continuation_mark, 27),
      FieldDescriptor::key_field(20, 2, 0),
      FieldDescriptor::data_field(12, 5, 10, 'A', records::continuation_mark, 15),
      FieldDescriptor::data_field(2, 7, 10, 'N', '-', 27),
  });
}

class WrapPageTest : public ::testing::TestWithParam<EditCase> {
 protected:
  testing::FormFixture f;
};

// The trailing blanks matter in this suite, as a carried word must leave blanks behind it on the
// line above.
TEST_P(WrapPageTest, KeepsWordsWholeAcrossLines) {
  const EditCase& c = GetParam();
  history::PageState page(5, 1, three_line_fields());
  for (const auto& [number, value] : c.loaded) page.set_value(number, value);
  f.program.machine.type(c.keys);
  edit_page(f.form_keys(), page, *f.skills);
  for (const auto& [number, value] : c.values) {
    // Compared at full width: "one two" must be followed by five blanks, which shows that the
    // carried part is gone from the line.
    EXPECT_EQ(page.value(number), padded(value, page.field(number).width())) << "field " << number;
  }
  // The second group's key is field 4 on this page, not 7.
  const std::string marks{page.mark(1), page.mark(4)};
  EXPECT_EQ(marks, c.marks);
  EXPECT_EQ(f.program.machine.keys_read(), f.program.keys.waits()) << "every key was used";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WrapPageTest,
    ::testing::Values(EditCase{"a_sentence_keeps_whole_words_on_every_line",
                               {},
                               "billing software for vendors<End>",
                               {{2, "billing"}, {3, "software"}, {5, "for vendors"}},
                               "CC",
                               {}},
                      EditCase{"a_word_longer_than_a_line_is_cut",
                               {},
                               "abcdefghijklmno<End>",
                               {{2, "abcdefghijkl"}, {3, "mno"}},
                               "C ",
                               {}},
                      EditCase{"a_word_ending_a_line_is_carried",
                               {},
                               "one two three four<End>",
                               {{2, "one two"}, {3, "three four"}},
                               "C ",
                               {}},
                      EditCase{"the_carried_word_goes_ahead_of_the_next_line",
                               {{3, "later"}},
                               "typed so far<End>",
                               {{2, "typed so"}, {3, "far later"}},
                               "C ",
                               {}},
                      // The last line of the text has nothing to carry to: cut as before.
                      EditCase{"the_last_line_keeps_its_part_word",
                               {},
                               "<Down><Down>for vendor c40",
                               {{5, "for vendor c"}, {6, "40"}},
                               " C",
                               {}},
                      EditCase{"backspace_on_the_first_place_goes_back_to_the_line_above",
                               {{2, "abc"}, {3, "def"}},
                               "<Down><Bksp>X<End>",
                               {{2, "abcX"}, {3, "def"}},
                               "C ",
                               {}},
                      EditCase{"backspace_on_a_first_line_blanks_as_before",
                               {{2, "abc"}},
                               "<Bksp>X<End>",
                               {{2, "Xbc"}},
                               "C ",
                               {}}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

// While a field is edited "F1 for HELP" stands on row 23 and the End
// reminder on row 24; F1 shows the help and editing goes on where it was.
TEST(EditPageScreen, HelpAndRemindersWhileEditing) {
  testing::FormFixture f;
  history::PageState page(5, 1, two_group_fields());
  page.set_value(2, "Clerk");
  // The c typed after the help must land on the third place: "ab", then "c", over "Clerk" gives
  // "abcrk".
  f.program.machine.type("ab<F1>c<End>");
  edit_page(f.form_keys(), page, *f.skills);
  EXPECT_EQ(f.help_shown, 1);
  EXPECT_EQ(trimmed_right(page.value(2)), "abcrk");
  // Wait 0 comes before the first key, with field 2 open and its old value still in it.
  const platform::Screen& editing = f.program.keys.at_wait(0);
  EXPECT_EQ(text_at(editing, 23, 65, 75), "F1 for HELP");
  EXPECT_EQ(text_at(editing, 24, 40, 75), std::string(end_key_prompt));
  EXPECT_EQ(vocato::testing::colours_at(editing, 3, 10), "15/11") << "edited in data colours";
  // The machine's own screen is what remains after edit_page returns, with the reminders wiped and
  // the field redrawn.
  const platform::Screen& after = f.program.machine.screen;
  EXPECT_EQ(text_at(after, 23, 65, 75), std::string(11, ' '));
  EXPECT_EQ(text_at(after, 24, 40, 75), std::string(36, ' '));
  EXPECT_EQ(vocato::testing::colours_at(after, 3, 10), "0/11") << "back in field colours";
}

// A skill field says "F2 for a list" beside "F1 for HELP"; the list
// window stands over the form and goes when a name is chosen.
TEST(EditPageScreen, SkillFieldsOfferTheListWindow) {
  testing::FormFixture f;
  history::PageState page(5, 1, two_group_fields());
  page.set_value(2, "Clerk");
  // The waits run 0 to 3 on fields 2 to 5, 4 on the skill field, 5 in the list and 6 on field 8,
  // where the End is pressed. The numbers used below follow from this.
  f.program.machine.type("<Down><Down><Down><Down><F2><Enter><End>");
  edit_page(f.form_keys(), page, *f.skills);
  // Enter without moving takes the first name of the list; the skill field was empty, so the list
  // starts at its first name.
  EXPECT_EQ(trimmed_right(page.value(6)), "BUDGETING");
  EXPECT_EQ(text_at(f.program.keys.at_wait(0), 23, 50, 62), std::string(13, ' '))
      << "not on a text field";
  const platform::Screen& on_skill = f.program.keys.at_wait(4);
  EXPECT_EQ(text_at(on_skill, 23, 50, 75), "F2 for a list  F1 for HELP");
  const platform::Screen& listing = f.program.keys.at_wait(5);
  EXPECT_EQ(text_at(listing, 5, 53, 74), " BUDGETING            ")
      << vocato::testing::screen_dump(listing);
  EXPECT_EQ(text_at(listing, 9, 53, 74), " WELDING              ");
  // Choosing a name also leaves the skill field, so this screen belongs to the hours field: both
  // the window and the F2 hint must be gone.
  const platform::Screen& after = f.program.keys.at_wait(6);
  EXPECT_EQ(text_at(after, 5, 53, 74), std::string(22, ' ')) << "the window is gone";
  EXPECT_EQ(text_at(after, 23, 50, 62), std::string(13, ' '));
}

// The "Enter Date" page has no help: F1 does nothing there.
TEST(EditPageScreen, EnterDatePageHasNoHelp) {
  testing::FormFixture f;
  history::PageState page(
      19, 1,
      testing::field_list({FieldDescriptor::key_field(20, 1, 1),
                           FieldDescriptor::data_field(2, 7, 43, 'M', '-', 0),
                           FieldDescriptor::data_field(2, 7, 46, 'Y', '-', 0)}));
  // F1 comes between the two digits of the month: were it to end or restart the field, "06" would
  // not come out. "05" then fills the last field, which ends the page without End.
  f.program.machine.type("0<F1>605");
  edit_page(f.form_keys(), page, *f.skills);
  EXPECT_EQ(f.help_shown, 0);
  EXPECT_EQ(page.value(2), "06");
  EXPECT_EQ(page.value(3), "05");
  EXPECT_EQ(text_at(f.program.keys.at_wait(0), 23, 65, 75), std::string(11, ' '));
  // edit_page leaves out the End reminder for this section, so the row is blank from the first
  // wait on.
  EXPECT_EQ(text_at(f.program.keys.at_wait(0), 24, 40, 75), std::string(36, ' '));
}

}  // namespace
}  // namespace vocato::entry
