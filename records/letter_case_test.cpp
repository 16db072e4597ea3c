#include "records/letter_case.h"

#include <gtest/gtest.h>

#include <string>

namespace vocato {
namespace {

TEST(ToUpper, AsciiAbove96IsAndedWith95AndPcLettersGetTheirCapitals) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"abc", "ABC"},
      {"a1 z", "A1 Z"},
      {"ABC", "ABC"},
      {"{", "["},
      {"}~", "]^"},
      {"`@", "`@"},
      {"\x7f", "_"},
      {"", ""},
      {"Smith, J.", "SMITH, J."},
      // é ñ ö ü å ç æ ä get their capitals; è and Θ have none and stay.
      {"\x82\xa4\x94\x81\x86\x87\x91\x84", "\x90\xa5\x99\x9a\x8f\x80\x92\x8e"},
      {"\x8a\xe9", "\x8a\xe9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    std::string text = c.in;
    to_upper(text);
    EXPECT_EQ(text, c.out);
  }
}

TEST(ToUpper, LetterSumOfTheUpperCasedText) {
  const struct {
    std::string in;
    std::string out;
    int sum;
  } cases[] = {
      {"abc", "ABC", 6},      {"ZZZN", "ZZZN", 93},  // 92 is given as 93
      {"ZZZM", "ZZZM", 91},   {"ZZZO", "ZZZO", 93},
      {" ", " ", 32767 - 32},  // negative sums get 32767 added
      {"0", "0", 32767 - 16}, {"", "", 0},
      {"{", "[", 27},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    std::string text = c.in;
    EXPECT_EQ(to_upper_with_sum(text), c.sum);
    EXPECT_EQ(text, c.out);
  }
}

}  // namespace
}  // namespace vocato
