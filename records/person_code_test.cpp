#include "records/person_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vocato::records {
namespace {

struct CodeCase {
  const char* label;
  std::string typed;  // padded to the 31 characters of the name prompt below
  std::vector<int> bytes;
};

// Names the case in test output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const CodeCase& c, std::ostream* out) {
  *out << c.label;
}

class PersonCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(PersonCodeTest, IsMadeFromTheTypedName) {
  std::string typed = GetParam().typed;
  typed.resize(31, ' ');
  const records::PersonCode code = person_code(typed);
  const std::vector<int> got(code.begin(), code.end());
  EXPECT_EQ(got, GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PersonCodeTest,
    ::testing::Values(
        CodeCase{
            "two_words", "Ann Lee", {0x4C, 0x45, 0x45, 0x20, 0xF5, 0x41, 0x4E, 0x4E, 0x1D, 0x01}},
        // A double space ends the split after Ann: last is four spaces.
        CodeCase{"double_space",
                 "Ann  Lee",
                 {0x20, 0x20, 0x20, 0x20, 0x7F, 0x41, 0x4E, 0x4E, 0x1D, 0x01}},
        CodeCase{"leading_space",
                 " Ann Lee",
                 {0x20, 0x20, 0x20, 0x20, 0x7F, 0x20, 0x20, 0x20, 0x9F, 0x01}},
        // first = the words before the last, joined; its sum covers all of it.
        CodeCase{
            "three_words", "mary ann smith", {'S', 'M', 'I', 'T', 0x45, 'M', 'A', 'R', 0x36, 0x01}},
        // No space after the last word of a full field: it is lost.
        CodeCase{"full_field",
                 "Abcdefghijklmno Pqrstuvwxyzabcd",
                 {0x20, 0x20, 0x20, 0x20, 0x7F, 'A', 'B', 'C', 0x78, 0x01}},
        // Only five words are kept: last is E.
        CodeCase{"seven_words",
                 "A B C D E F G",
                 {'E', 0x20, 0x20, 0x20, 0xA4, 'A', 0x20, 'B', 0xA9, 0x01}},
        // PC letters take their capitals (Å stays, ö Ö, ë E), never a
        // control code: Zoë Ångström.
        CodeCase{"pc_letters",
                 "Zo\x89 \x8Fngstr\x94m",
                 {0x8F, 'N', 'G', 'S', 0x03, 'Z', 'O', 'E', 0x2E, 0x01}},
        // A letter_sum of 92 is stored as 93.
        CodeCase{"sum_92", "Al Zzzn", {'Z', 'Z', 'Z', 'N', 0x5D, 'A', 'L', 0x20, 0xEC, 0x01}}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

}  // namespace
}  // namespace vocato::records
