// The header of field names the programs are built with, generated from the
// forms source: it follows the shipped source, and a field inserted in a
// group moves the numbers and counts the programs read, never a name.
#include "form_field_names.h"

#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "form_source.h"
#include "forms/form_fields.h"
#include "records/sections.h"
#include "source_test_support.h"

namespace vocato::tools {
namespace {

using testing::all_errors;
using ::testing::HasSubstr;
using testing::kSources;
using ::testing::Not;

// Every form of the shipped source has the count the build compiled in.
TEST(FormFieldNames, BuiltHeaderFollowsTheShippedForms) {
  const FormSource source = load_form_source(kSources / "forms/CVFORMS.txt");
  ASSERT_TRUE(source.ok()) << all_errors(source.errors);
  for (const Form& form : source.forms) {
    EXPECT_EQ(forms::group_fields_of(form.section),
              static_cast<int>(form.fields.size()) / form.repeat)
        << "section " << form.section;
  }
  EXPECT_EQ(forms::group_fields_of(records::section::section_list), 0);
  EXPECT_EQ(forms::past_position::pages, source.form(records::section::past_position)->pages);
}

// Other Training: two entries a page of a year and a text, `drawn_after`
// drawn after the text of each entry, and the field table after the key.
std::string training_source(const std::string& drawn_after, const std::string& table) {
  const std::string entry = "  |  [yy]  [text______]" + drawn_after + "\n";
  return "@form 4 Other Training\n@pages 3\n@screen\n  | OTHER TRAINING\n" + entry + entry +
         "\n@fields repeat 2\n 1 key 52 1\n" + table;
}

struct Insertion {
  const char* label;
  std::string source;
  const char* text_number;   // where the text field is numbered
  const char* added_number;  // where the inserted field is numbered
};

// NOLINTNEXTLINE(readability-identifier-naming): the name GoogleTest looks for
void PrintTo(const Insertion& insertion, std::ostream* os) {
  *os << insertion.label;
}

std::string label_of_insertion(const ::testing::TestParamInfo<Insertion>& param) {
  return param.param.label;
}

class InsertedFieldTest : public ::testing::TestWithParam<Insertion> {};

TEST_P(InsertedFieldTest, NamesFollowTheirFieldsAndTheGroupCountGrows) {
  const FormSource plain =
      parse_form_source(training_source("", " 2 yy y - 15-16\n 3 text A - 17-26\n"), "plain.txt");
  ASSERT_TRUE(plain.ok()) << all_errors(plain.errors);
  const std::string before = encode_field_names(plain);
  EXPECT_THAT(before, HasSubstr("inline constexpr int group_fields = 3;"));
  EXPECT_THAT(before, HasSubstr("inline constexpr int text = 3;"));

  const FormSource grown = parse_form_source(GetParam().source, "grown.txt");
  ASSERT_TRUE(grown.ok()) << all_errors(grown.errors);
  const std::string after = encode_field_names(grown);
  EXPECT_THAT(after, HasSubstr("inline constexpr int group_fields = 4;"));
  EXPECT_THAT(after, Not(HasSubstr("inline constexpr int group_fields = 3;")));
  EXPECT_THAT(after, HasSubstr(GetParam().text_number));
  EXPECT_THAT(after, HasSubstr(GetParam().added_number));
}

INSTANTIATE_TEST_SUITE_P(
    Training, InsertedFieldTest,
    ::testing::Values(Insertion{"AtTheEndOfTheGroup",
                                training_source("  [sk]",
                                                " 2 yy y - 15-16\n 3 text A - 17-26\n"
                                                " 4 sk S - 27-28\n"),
                                "inline constexpr int text = 3;", "inline constexpr int sk = 4;"},
                      Insertion{"BeforeTheText",
                                training_source("  [sk]",
                                                " 2 yy y - 15-16\n 3 sk S - 27-28\n"
                                                " 4 text A - 17-26\n"),
                                "inline constexpr int text = 4;", "inline constexpr int sk = 3;"}),
    label_of_insertion);

TEST(FormFieldNames, EachFormIsNamedAsTheCodeNamesItsSection) {
  const FormSource source = load_form_source(kSources / "forms/CVFORMS.txt");
  ASSERT_TRUE(source.ok()) << all_errors(source.errors);
  const std::string text = encode_field_names(source);
  EXPECT_THAT(text, HasSubstr("namespace present_position_second_page {\n"
                              "inline constexpr int section = 8;"));
  EXPECT_THAT(text, HasSubstr("namespace enter_date {\ninline constexpr int section = 19;"));
  const FormSource unnamed = parse_form_source(
      "@form 25 Spare\n@pages 1\n@screen\n  | SPARE\n  |  [n_]\n\n@fields\n 1 key 52 1\n"
      " 2 n A - 15-16\n",
      "spare.txt");
  ASSERT_TRUE(unnamed.ok()) << all_errors(unnamed.errors);
  EXPECT_THAT(encode_field_names(unnamed), HasSubstr("namespace form_25 {"));
}

}  // namespace
}  // namespace vocato::tools
