/*
 * Compares excerpt_for_message with exact results for a table of inputs at the default limit of
 * 40, then tries a limit of 3 with a text beyond it and one that just fits.
 */
#include "platform/message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vocato::platform {
namespace {

TEST(ExcerptForMessage, EscapesWhatCouldActOnTheTerminalAndCutsLongTexts) {
  const struct {
    const char* what;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain text", "prnter", "prnter"},
      {"accented letters stay", "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m",
       "Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m"},
      {"an escape sequence", "a\x1b[2Jb", "a\\x1B[2Jb"},
      {"a NUL and a bell", std::string("a\0b\x07", 4), "a\\x00b\\x07"},
      {"DEL", "a\x7f", "a\\x7F"},
      {"a C1 control",
       "a\xC2\x9B"
       "2J",
       "a\\xC2\\x9B2J"},
      {"a byte that is no UTF-8", "a\xFF\xC3", "a\\xFF\\xC3"},
      {"an overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
      {"a long text", std::string(45, 'x'), std::string(40, 'x') + "..."},
      {"a long text of escapes", std::string(100, '\x01'),
       [] {
         // The limit counts characters of the input, not of the output: 40 control bytes become
         // 160 characters of escapes before the dots.
         std::string shown;
         for (int i = 0; i < 40; ++i) shown += "\\x01";
         return shown + "...";
       }()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(excerpt_for_message(c.text), c.shown) << c.what;
  }
  EXPECT_EQ(excerpt_for_message("abcdef", 3), "abc...");
  EXPECT_EQ(excerpt_for_message("abc", 3), "abc");
}

}  // namespace
}  // namespace vocato::platform
