#include "records/header_record.h"

#include <gtest/gtest.h>

#include <string>

namespace vocato::records {
namespace {

struct NameCase {
  const char* label;
  std::string name_field;  // bytes 15-45 as stored (short ones padded with spaces)
  std::string expected;
};

// Names the case in test output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const NameCase& c, std::ostream* out) {
  *out << c.label;
}

class PersonNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PersonNameTest, FollowsTheSixteenthCharacter) {
  HeaderRecord header;
  header.set_name(GetParam().name_field);
  EXPECT_EQ(header.person_name(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PersonNameTest,
    ::testing::Values(NameCase{"short_name_ends_with_a_space", "Ann Lee", "Ann Lee "},
                      NameCase{"sixteenth_character_a_letter", "Alexander Hamilton-Burr",
                               "Alexander Hamilton-Burr"},
                      // The space at byte 30 splits the field; the halves are trimmed.
                      NameCase{"space_at_sixteen_joins_halves", "Abcdefghijklmn  Xyz",
                               "Abcdefghijklmn Xyz"},
                      NameCase{"blank_name", "", " "}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

TEST(PersonNameTest, NulBytesOfAShortFileAreNotPartOfTheName) {
  HeaderRecord header;  // NULs, as a record read past the end of the file
  header.set_text(bytes_at(15, 20), "Bo Ek ");
  EXPECT_EQ(header.person_name(), "Bo Ek");
}

TEST(TrimmedOfBlanksAndNuls, KeepsWhatComesBeforeThePadding) {
  EXPECT_EQ(trimmed_of_blanks_and_nuls(std::string("AB \0 \0", 6)), "AB");
  EXPECT_EQ(trimmed_of_blanks_and_nuls(std::string("\0A\0", 3)), std::string("\0A", 2));
  EXPECT_EQ(trimmed_of_blanks_and_nuls(std::string(" \0", 2)), "");
}

TEST(IsEmptyField, OnlyThePaddingIsEmpty) {
  EXPECT_TRUE(is_empty_field(std::string(" \0 ", 3)));
  EXPECT_TRUE(is_empty_field(""));
  EXPECT_FALSE(is_empty_field(std::string("\0A", 2)));
  EXPECT_FALSE(is_empty_field(" x"));
}

}  // namespace
}  // namespace vocato::records
