/*
 * Checks the size request's exact wording, its line widths and the empty result at width zero.
 */
#include "platform/curses/size_message.h"

#include <gtest/gtest.h>

#include <string>

namespace vocato::platform {
namespace {

// Gives back the original message only if no word was cut, as each line break becomes a space.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
  return text;
}

TEST(SizeMessage, NamesRequiredAndPresentSize) {
  auto lines = size_message_lines(79, 30);
  EXPECT_EQ(joined(lines),
            "Please enlarge this terminal to at least 80 columns by 25 rows (now 79x30).");
}

TEST(SizeMessage, LinesFitANarrowTerminalWithoutLosingWords) {
  // Widths 40 and 12 only wrap between words; 7 and 3 are shorter than "terminal" and force cuts.
  for (int width : {40, 12, 7, 3}) {
    auto lines = size_message_lines(width, 10);
    for (const std::string& line : lines) EXPECT_LE(line.size(), std::size_t(width)) << width;
    std::string all;
    for (const std::string& line : lines) all += line;
    std::string expected =
        "Pleaseenlargethisterminaltoatleast80columnsby25rows(now" + std::to_string(width) + "x10).";
    // Once words are cut, a line break no longer shows whether a space stood there, so the
    // comparison ignores spaces.
    std::string without_spaces;
    for (char ch : all) {
      if (ch != ' ') without_spaces += ch;
    }
    EXPECT_EQ(without_spaces, expected) << width;
  }
}

TEST(SizeMessage, NothingFitsInZeroWidth) {
  EXPECT_TRUE(size_message_lines(0, 5).empty());
}

}  // namespace
}  // namespace vocato::platform
