/*
 * Exercises the form and sample compilers on small sources written out as strings. A good source
 * goes the whole way: it is parsed, encoded to screen records, read back through
 * read_screen_records and compared with exact screen texts and field descriptors. A bad source
 * goes through the parser alone and must be reported at a given line with given words. Small
 * builders wrap a drawing and a field table in the lines a form needs, so the expected line
 * numbers depend on how many lines those builders put in front. The sample tests share one pair of
 * forms, parsed on first use.
 */
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "form_source.h"
#include "records/field_descriptor.h"
#include "records/screen_definitions.h"
#include "records/screen_record.h"
#include "sample_source.h"
#include "source_test_support.h"

namespace vocato::tools {
namespace {

using records::FieldDescriptor;
using records::ScreenDefinitions;
using records::ScreenRecord;
using testing::all_errors;
using testing::BadSource;
using testing::expect_refused;
using testing::label_of;

// Two groups of a key, a month+year pair shown with "/" between, a ZIP
// pair joined by "-", and a one-letter choice; then a menu.
const std::string kGoodSource =
    "# a comment\n"
    "@form 4 Test form\n"
    "@pages 3\n"
    "@screen\n"
    "H | TITLE\n"
    "  |  From [fm/fy]  Code [c]\n"
    "  |\n"
    "U |  From [fm/fy]  Code [c]\n"
    "\n"
    "@fields repeat 2\n"
    " 1 key 52 1,3\n"
    " 2 fm  m M 15-16   the date\n"
    " 3 fy  Y - -\n"
    " 4 c   6 - 17\n"
    "\n"
    "@form 3 Header\n"
    "@stored header\n"
    "@pages 1\n"
    "@screen\n"
    "  | T\n"
    "  |  [zip__-zp4_]\n"
    "  |  [ph________|ext_]\n"
    "\n"
    "@fields\n"
    " 1 key 10 1\n"
    " 2 zip N - 125-129\n"
    " 3 zp4 N - 130-133\n"
    " 4 ph  N - 144-153\n"
    " 5 ext N - 154-157\n"
    "\n"
    "@menu 20 First menu\n"
    "  Add  \n"
    "Quit\n";

TEST(FormSource, CompiledRecordsReadBackThroughTheProgramsReader) {
  const FormSource source = parse_form_source(kGoodSource, "good.txt");
  // Stops the test here on a parse error, with the reports printed, since the comparisons below
  // mean something only for a source that parsed.
  ASSERT_TRUE(source.ok()) << all_errors(source.errors);
  const ScreenDefinitions defs = read_screen_records(encode_form_records(source));

  const auto lines = defs.screen_lines(4);
  // The size is asserted, not just expected, because the lines below index into the result. Rows
  // 1, 2 and 4 remain, so index 2 is row 4: an index is not a row number.
  ASSERT_EQ(lines.size(), 3U) << "the blank row 3 is left out";
  EXPECT_EQ(lines[0].row, 1);
  // The attribute letters in front of the bar come back as roles: H on row 1 as emphasis, U on row
  // 4 as field.
  EXPECT_EQ(lines[0].role, records::LineRole::emphasis);
  // Column 1 is the character right after the bar, and brackets take up columns but show as
  // blanks. So "From" stands at columns 3 to 6, the "/" inside the brackets at 11 and "Code" at 17
  // to 20; 57 more spaces fill the row to 77.
  EXPECT_EQ(lines[1].text, "  From    /     Code" + std::string(57, ' '));
  EXPECT_EQ(lines[2].row, 4);
  EXPECT_EQ(lines[2].role, records::LineRole::field);

  const records::FieldList fields = defs.field_list(4);
  // Four table rows times two groups give eight fields, numbered on through the groups: 1 to 4
  // belong to the first and 5 to 8 to the second.
  ASSERT_EQ(fields.size(), 8);
  // A key reads as record type 52, part 01, page count 03 and the type letter I, then blanks. The
  // parts come from "1,3" in the table, one for each group, and the page count from @pages 3.
  EXPECT_EQ(fields.field(1).text(), "520103I    ");
  // A data field reads as width 02, row 02, column 09, type m, importance M and first stored byte
  // 015. Row and column come from the drawing, the rest of the descriptor from the table, except
  // the width, which is the drawn one.
  EXPECT_EQ(fields.field(2).text(), "020209mM015");
  // The year is listed with "-" for its bytes, so its place reads 000: it is drawn at column 12
  // but not stored by itself.
  EXPECT_EQ(fields.field(3).text(), "020212Y 000");
  EXPECT_EQ(fields.field(4).text(), "0102236 017");
  EXPECT_EQ(fields.field(5).text(), "5203  I    ") << "the second group: part 3, no page count";
  // Compared with field 2 only the row changes, from 02 to 04. The stored byte stays 015 because
  // each group has a key, and so a record part, of its own.
  EXPECT_EQ(fields.field(6).text(), "020409mM015");
  EXPECT_EQ(fields.field(8).text(), "0104236 017");

  const records::FieldList header = defs.field_list(3);
  ASSERT_EQ(header.size(), 5);
  EXPECT_EQ(header.field(2).text(), "050204N 125");
  EXPECT_EQ(header.field(3).text(), "040210N 130") << "'-' joins two fields and shows";
  EXPECT_EQ(header.field(4).text(), "100304N 144");
  EXPECT_EQ(header.field(5).text(), "040315N 154") << "'|' joins two fields over a blank";
  const auto header_lines = defs.screen_lines(3);
  ASSERT_EQ(header_lines.size(), 3U);
  EXPECT_EQ(header_lines[1].text, std::string(8, ' ') + "-" + std::string(68, ' '));
  EXPECT_EQ(header_lines[2].text, std::string(77, ' '));

  // The first item is written with spaces on both sides in the source, and they must be gone here.
  EXPECT_EQ(defs.menu_items(20), (std::vector<std::string>{"Add", "Quit"}));
  // Sections come in rising order whatever the order of the source.
  EXPECT_LT(defs.groups(3).a_header, defs.groups(4).a_header);
  // The source gives sections 4, 3 and 20 in that order. The field list of section 4 must also
  // come before the lines of section 20, so a form's two groups are not parted by a later section.
  EXPECT_LT(defs.groups(4).b_header, defs.groups(20).a_header);
}

// A one-field form with the drawing and the table given.
std::string form_with(const std::string& drawing, const std::string& table,
                      const std::string& head = "@form 2 F\n@pages 1\n") {
  return head + "@screen\n  | TITLE\n" + drawing + "\n\n@fields\n 1 key 50 1\n" + table;
}

// The demographics form with one two-character field stored in `bytes`.
std::string demographics_stored_in(const std::string& bytes) {
  return form_with("  |  [n_]", " 2 n A - " + bytes + "\n",
                   "@form 1 F\n@stored header\n@pages 1\n");
}

class BadFormTest : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadFormTest, RefusedWithFileAndLine) {
  expect_refused(parse_form_source(GetParam().text, "bad.txt").errors, GetParam());
}

std::string rows_of(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "  | row\n";
  return text;
}

// A form of one key and `count` data fields, five on a row from row 2.
std::string fields_of(int count) {
  std::string drawing;
  std::string table;
  for (int i = 0; i < count; ++i) {
    // A new row starts at each fifth field. The first gets no line break in front, because
    // form_with has just ended the title line and an empty line would end the drawing.
    if (i % 5 == 0) drawing += i == 0 ? "  |" : "\n  |";
    drawing += concat(" [f", i, "]");
    // Field i is numbered i + 2, as the key holds number 1. The fields are listed as not stored,
    // so a large count runs into the limit on fields and not into the limits of the record.
    table += concat(i + 2, " f", i, " A - -\n");
  }
  return form_with(drawing, table);
}

// A line marked + compiles to a field that continues the one above it, in
// every group of a repeated table.
TEST(FormSource, AContinuationLineIsMarkedInTheFieldList) {
  // Rows 2 and 3 draw the first group and rows 4 and 5 the second. In each, b stands right under
  // a, at the same column and equally wide, as a line marked + must.
  const FormSource source = parse_form_source(
      "@form 2 F\n@pages 1\n@screen\n  | T\n  |  [a___]\n  |  [b___]\n  |  [a___]\n"
      "  |  [b___]\n\n@fields repeat 2\n 1 key 50 1\n 2 a A - 15-18\n 3 b A + 19-22\n",
      "good.txt");
  ASSERT_TRUE(source.ok()) << all_errors(source.errors);
  const records::FieldList fields = read_screen_records(encode_form_records(source)).field_list(2);
  ASSERT_EQ(fields.size(), 6);
  EXPECT_FALSE(fields.field(2).continues_line_above());
  EXPECT_TRUE(fields.field(3).continues_line_above());
  // The + stands in the same table column as the M of an important field, so this checks that the
  // two marks are kept apart.
  EXPECT_FALSE(fields.field(3).is_important());
  EXPECT_TRUE(fields.field(6).continues_line_above());
}

TEST(FormSource, FiftyFieldsFitAPage) {
  const FormSource source = parse_form_source(fields_of(49), "good.txt");
  ASSERT_TRUE(source.ok()) << all_errors(source.errors);
  EXPECT_EQ(read_screen_records(encode_form_records(source)).field_list(2).size(), 50);
}

// A case holds its name, the source, the line to be reported and a piece of the message.
// GoogleTest needs names that are unique and made of letters, digits and underscores. Each source
// should break one rule only: FieldPastColumn77 opens its bracket at column 71, so the seven-wide
// field runs from 72 to 78, one too far.
INSTANTIATE_TEST_SUITE_P(
    Forms, BadFormTest,
    ::testing::Values(
        // The screen.
        BadSource{"FieldPastColumn77",
                  form_with(std::string("  |") + std::string(70, ' ') + "[name___]",
                            " 2 name A - 15-21\n"),
                  5, "ends at column 78"},
        BadSource{"TextPastColumn77", form_with("  |" + std::string(78, 'x'), ""), 5,
                  "reaches column 78"},
        BadSource{"RowTwentyTwo", "@form 2 F\n@pages 1\n@screen\n" + rows_of(22), 25, "row 22"},
        BadSource{"FieldOnRowOne",
                  "@form 2 F\n@pages 1\n@screen\n  | T [n_]\n\n@fields\n"
                  " 1 key 50 1\n 2 n A - 15-16\n",
                  4, "row 1"},
        BadSource{"TextOverTheName",
                  "@form 2 F\n@pages 1\n@screen\n  |" + std::string(50, ' ') + "x\n", 4,
                  "person's name"},
        BadSource{"UnclosedBracket", form_with("  |  [name__", ""), 5, "not closed"},
        BadSource{"StrayCloseBracket", form_with("  |  name]", ""), 5, "closes no field"},
        BadSource{"FieldWithoutTag", form_with("  |  [___]", ""), 5, "cannot stand in a field"},
        BadSource{"SeparatorFirst", form_with("  |  [/a]", ""), 5, "has no name"},
        BadSource{"CapitalInTag", form_with("  |  [Ab]", " 2 Ab A - -\n"), 5,
                  "cannot stand in a field"},
        BadSource{"NoBarAfterAttributes", form_with(" Row", ""), 5, "two attribute letters"},
        BadSource{"TextAfterTheDrawing", form_with("  | a\n\n  | b", ""), 7, "outside the drawing"},
        // The table against the drawing.
        BadSource{"ListedNotDrawn", form_with("  | x", " 2 name A - 15-16\n"), 9, "not drawn"},
        BadSource{"DrawnNotListed", form_with("  |  [name]", ""), 5, "not in the field table"},
        BadSource{"DrawnOnceForTwoGroups",
                  "@form 2 F\n@pages 1\n@screen\n  | T\n  |  [n_]\n\n@fields repeat 2\n"
                  " 1 key 50 1\n 2 n A - 15-16\n",
                  9, "drawn 1 times"},
        BadSource{"GroupsDrawnUnalike",
                  "@form 2 F\n@pages 1\n@screen\n  | T\n  |  [n_]\n  |  [n__]\n\n@fields repeat 2\n"
                  " 1 key 50 1\n 2 n A - 15-16\n",
                  6, "every group draws it alike"},
        BadSource{"FieldNumberSkipped", form_with("  |  [n_]", " 3 n A - 15-16\n"), 9,
                  "should be 2"},
        BadSource{"TagIsAWordOfCpp", form_with("  |  [new]", " 2 new A - 15-17\n"), 9,
                  "named by a word of C++"},
        BadSource{"TagListedTwice", form_with("  |  [n_]", " 2 n A - 15-16\n 3 n A - 17-18\n"), 10,
                  "already listed on line 9"},
        BadSource{"FirstFieldNotAKey",
                  "@form 2 F\n@pages 1\n@screen\n  | T\n  |  [n_]\n\n@fields\n 1 n A - 15-16\n", 8,
                  "must be a key"},
        BadSource{"KeyPartsForOtherGroups",
                  "@form 2 F\n@pages 1\n@screen\n  | T\n  |  [n_]\n  |  [n_]\n\n@fields repeat 2\n"
                  " 1 key 50 1,2,3\n 2 n A - 15-16\n",
                  9, "gives 3 parts for 2 groups"},
        BadSource{"DeletedTypeAsKey",
                  form_with("  | x", "").replace(form_with("  | x", "").find("50 1"), 4, "99 1"), 8,
                  "record type from 1 to 98"},
        BadSource{"UnknownType", form_with("  |  [n_]", " 2 n X - 15-16\n"), 9,
                  "unknown field type"},
        BadSource{"KeyTypeForData", form_with("  |  [n_]", " 2 n I - 15-16\n"), 9,
                  "unknown field type"},
        BadSource{"BadFlag", form_with("  |  [n_]", " 2 n A S 15-16\n"), 9, "flag"},
        // Continuation lines.
        BadSource{"ContinuationAtAnotherColumn",
                  form_with("  |  [a___]\n  |   [b___]", " 2 a A - 15-18\n 3 b A + 19-22\n"), 11,
                  "it stands at row 3, column 5, 4 wide while 'a' is at row 2, column 4, 4 wide"},
        BadSource{"ContinuationNotOnTheNextRow",
                  form_with("  |  [a___]\n  |\n  |  [b___]", " 2 a A - 15-18\n 3 b A + 19-22\n"),
                  12, "on the next row, at the same column and as wide"},
        BadSource{"ContinuationOfAnotherWidth",
                  form_with("  |  [a___]\n  |  [b__]", " 2 a A - 15-18\n 3 b A + 19-21\n"), 11,
                  "mark it -"},
        BadSource{"ContinuationFirstInItsGroup", form_with("  |  [a___]", " 2 a A + 15-18\n"), 9,
                  "first field of its group"},
        BadSource{"ContinuationOfANumber",
                  form_with("  |  [a___]\n  |  [b___]", " 2 a N - 15-18\n 3 b N + 19-22\n"), 11,
                  "must both be text"},
        // Storage.
        BadSource{"PastTheHistoryRecord", form_with("  |  [n___]", " 2 n A - 126-129\n"), 9,
                  "outside its record"},
        BadSource{"OverTheKey", form_with("  |  [n_]", " 2 n A - 13-14\n"), 9,
                  "outside its record"},
        BadSource{"PastTheDemographics", demographics_stored_in("199-200"), 10, "bytes 55 to 199"},
        BadSource{"BetweenTheHeaderAndItsExtension", demographics_stored_in("511-512"), 10,
                  "bytes 513 to 1024"},
        BadSource{"PastTheExtension", demographics_stored_in("1024-1025"), 10,
                  "outside its record"},
        BadSource{"PastThreeDigits", demographics_stored_in("1000-1001"), 10, "three digits"},
        BadSource{"OverAnotherField",
                  form_with("  |  [a___] [b___]", " 2 a A - 15-18\n 3 b A - 18-21\n"), 10,
                  "stored over field 'a'"},
        BadSource{"BytesDisagreeWithWidth", form_with("  |  [n___]", " 2 n A - 15-17\n"), 9,
                  "takes 4 bytes"},
        BadSource{"SkillTakesItsCode", form_with("  |  [s_______]", " 2 s S - 15-22\n"), 9,
                  "takes 2 bytes"},
        BadSource{"MonthWithoutItsYear", form_with("  |  [m_]", " 2 m M - 15-16\n"), 9,
                  "followed by its year"},
        BadSource{"YearOfAPairStored",
                  form_with("  |  [m_/y_]", " 2 m M - 15-16\n 3 y Y - 17-18\n"), 9,
                  "followed by its year"},
        // Counts and sections.
        BadSource{"FiftyOneFields", fields_of(50), 16, "51 fields"},
        BadSource{"ElevenKeys",
                  "@form 2 F\n@pages 1\n@screen\n  | T\n  |\n\n@fields repeat 11\n 1 key 50 1\n", 7,
                  "11 key fields"},
        BadSource{"SectionTwice", "@menu 20 A\nX\n@menu 20 B\nY\n", 3, "already given on line 1"},
        BadSource{"SectionPastThirty", "@menu 31 A\nX\n", 1, "from 1 to 30"},
        BadSource{"NoPages", "@form 2 F\n@screen\n  | T\n\n@fields\n 1 key 50 1\n", 1, "@pages"},
        BadSource{"PagesTooMany", "@form 2 F\n@pages 100\n", 2, "1 to 99"},
        BadSource{"MenuWithoutItems", "@menu 21 Save\n\n@menu 20 First\nA\n", 1, "no items"},
        BadSource{"TextOutsideAnything", "hello\n", 1, "outside a form or menu"},
        BadSource{"DirectiveOutsideAForm", "@pages 3\n", 1, "belongs inside a form"},
        BadSource{"UnknownDirective", "@form 2 F\n@page 1\n", 2, "unknown directive"}),
    label_of);

// The forms a sample fills in: one group on page 2, two on page 4.
const FormSource& sample_forms() {
  // Parsed at the first call and shared, unchanged, by the sample tests. In form 2 only `name` is
  // marked M, so a page that gives just the name is complete.
  static const FormSource forms = parse_form_source(
      "@form 2 One\n@pages 1\n@screen\n  | ONE\n  |  [name__] [m_/y_] [c]\n"
      "  |  [s___________________]\n\n"
      "@fields\n 1 key 50 1\n 2 name A M 15-20\n 3 m M - 21-22\n 4 y Y - -\n 5 c 4 - 23\n"
      " 6 s S - 24-25\n\n"
      "@form 4 Two\n@pages 1\n@screen\n  | TWO\n  |  [n_]\n  |  [n_]\n\n"
      "@fields repeat 2\n 1 key 52 1\n 2 n N - 15-16\n",
      "forms.txt");
  return forms;
}

TEST(SampleSource, FilledPagesReadBackAsHelpPages) {
  // Checks the forms first, so that a fault in them is not mistaken for one in the sample.
  ASSERT_TRUE(sample_forms().ok()) << all_errors(sample_forms().errors);
  const SampleSource sample = parse_sample_source(
      "@name Lee B. Example\n"
      "@page 2 One\n"
      "name   Lee\n"
      "m 09\n"
      "y 86\n"
      "c 4\n"
      "s COST CONTROL\n"
      "@page 4\n"
      "n 12\n"
      "n\n",
      "sample.txt", sample_forms());
  ASSERT_TRUE(sample.ok()) << all_errors(sample.errors);
  const ScreenDefinitions help =
      read_screen_records(encode_help_screen_records(sample, sample_forms()));
  const auto one = help.help_page(2);
  ASSERT_EQ(one.size(), 3U);
  EXPECT_EQ(one[0].text.substr(0, 4), " ONE");
  // substr counts from 0, so 43 is screen column 44, where the person's name starts on row 1.
  EXPECT_EQ(one[0].text.substr(43, 14), "Lee B. Example");
  // The values land at their drawn places: the name at column 4, the month at 13, the year at 16
  // and the choice at 21. The "/" at 15 comes from the drawing, not from the sample.
  EXPECT_EQ(one[1].text.substr(0, 22), "   Lee      09/86   4 ");
  EXPECT_EQ(one[2].text.substr(0, 16), "   COST CONTROL ");
  const auto two = help.help_page(4);
  // The sample gives `n` twice, once for each group. The second is empty, which leaves row 3
  // without text, so only the title row and row 2 remain.
  ASSERT_EQ(two.size(), 2U) << "a row left blank is not a line of the page";
  EXPECT_EQ(two[1].row, 2);
  EXPECT_EQ(two[1].text.substr(0, 5), "   12");
  EXPECT_TRUE(help.help_page(3).empty());
}

class BadSampleTest : public ::testing::TestWithParam<BadSource> {};

TEST_P(BadSampleTest, RefusedWithFileAndLine) {
  expect_refused(parse_sample_source(GetParam().text, "bad.txt", sample_forms()).errors,
                 GetParam());
}

const std::string kPage2 = "@name Lee\n@page 2\nname Lee\n";

INSTANTIATE_TEST_SUITE_P(
    Samples, BadSampleTest,
    ::testing::Values(
        BadSource{"TooLong", kPage2 + "s PROFESSIONAL SPEAKING\n", 4, "holds 20"},
        BadSource{"MonthThirteen", kPage2 + "m 13\n", 4, "01 to 12"},
        BadSource{"OneDigitYear", kPage2 + "y 6\n", 4, "two digits"},
        BadSource{"ChoiceTooHigh", kPage2 + "c 5\n", 4, "1 to 4"},
        BadSource{"LowerCaseSkill", kPage2 + "s Typing\n", 4, "upper case"},
        BadSource{"UnknownTag", kPage2 + "street Main\n", 4, "no field 'street'"},
        BadSource{"MoreValuesThanGroups", kPage2 + "name Ann\n", 4, "already has a value"},
        BadSource{"ImportantLeftBlank", "@name Lee\n@page 2\nc 1\n", 2, "'name' blank"},
        BadSource{"NoSuchForm", "@name Lee\n@page 3\n", 2, "no form 3"},
        BadSource{"PagesOutOfOrder", "@name Lee\n@page 4\nn 1\n@page 2\nname A\n", 4,
                  "rising order"},
        BadSource{"ValueBeforeAPage", "@name Lee\nname Lee\n", 2, "before the first @page"},
        BadSource{"NameAfterAPage", kPage2 + "@name Ann\n", 4, "already given"},
        BadSource{"NoName", "@page 2\nname Lee\n", 0, "no @name"}),
    label_of);

}  // namespace
}  // namespace vocato::tools
