#include "compose/resume_texts.h"

#include <gtest/gtest.h>

namespace vocato::compose {
namespace {

TEST(PhoneText, LeavesOutTheBlankParts) {
  struct Case {
    std::string_view phone;
    std::string_view text;
  };
  const Case cases[] = {
      {"21755501990042", "(217) 555-0199x0042"},
      {"2175550199    ", "(217) 555-0199"},
      {"2175550199", "(217) 555-0199"},
      {"   5550199", "555-0199"},
      {"217       ", "(217) "},
      {"          ", ""},
      {std::string_view("\0\0\0\0\0\0\0\0\0\0", 10), ""},
      {"          0042", "x0042"},
      {"2175550199x", "(217) 555-0199"},  // neither 10 nor 14 characters: no extension
  };
  for (const Case& c : cases) {
    EXPECT_EQ(phone_text(c.phone), c.text) << "'" << c.phone << "'";
  }
}

TEST(UpperCased, KeepsEveryLetterALetter) {
  EXPECT_EQ(upper_cased("Lee b. Example {x}"), "LEE B. EXAMPLE {X}");
  // Zoë Ångström and Elena M. Ramírez in the PC character set: ë and í have
  // no capital there and get the plain one.
  EXPECT_EQ(upper_cased("Zo\x89 \x8fngstr\x94m"), "ZOE \x8fNGSTR\x99M");
  EXPECT_EQ(upper_cased("Elena M. Ram\xa1rez"), "ELENA M. RAMIREZ");
  EXPECT_EQ(upper_cased("\x87\x81\x82\x84\x86\x91\xa4"), "\x80\x9a\x90\x8e\x8f\x92\xa5");
}

TEST(Trimmed, DropsTrailingBlanksAndNuls) {
  EXPECT_EQ(trimmed(std::string_view("ab \0 \0", 6)), "ab");
  EXPECT_EQ(trimmed(" a b "), " a b");
}

}  // namespace
}  // namespace vocato::compose
