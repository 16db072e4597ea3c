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
      // é ñ ö ü å ç æ ä get their capitals; Θ and ß are no small letters
      // with a capital and stay.
      {"\x82\xa4\x94\x81\x86\x87\x91\x84", "\x90\xa5\x99\x9a\x8f\x80\x92\x8e"},
      {"\xe9\xe1", "\xe9\xe1"},
      // Letters without a capital in the set get the plain one:
      // á à â, í ì î ï, ó ò ô, ú ù û, è ê ë, ÿ.
      {"\xa0\x85\x83", "AAA"},
      {"\xa1\x8d\x8c\x8b", "IIII"},
      {"\xa2\x95\x93", "OOO"},
      {"\xa3\x97\x96", "UUU"},
      {"\x8a\x88\x89", "EEE"},
      {"\x98", "Y"},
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
