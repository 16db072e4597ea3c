#include "interchange/item_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/drives.h"

namespace vocato::interchange {
namespace {

namespace fs = std::filesystem;

// A paragraph of the document goes into the lines of a form as a person
// would type it: each line as wide as its own field, broken at the last
// blank that fits.
TEST(TypistLines, WrapsAParagraphAtBlanksIntoFieldsOfTheirOwnWidths) {
  struct Case {
    const char* text;
    std::vector<int> widths;
    std::vector<std::string> lines;
    bool cut;
  };
  const Case cases[] = {
      // The second field is wider: it takes the rest at once.
      {"aaaa bbbb cccc dddd eeee", {10, 20}, {"aaaa bbbb", "cccc dddd eeee"}, false},
      // A blank just past the width still ends the line there.
      {"abc def", {3, 3}, {"abc", "def"}, false},
      // A word longer than its line is broken inside.
      {"abcdefg", {4, 4}, {"abcd", "efg"}, false},
      // A line end of the document starts a new line.
      {"ab\ncd", {20, 20}, {"ab", "cd"}, false},
      // What the last field cannot take is cut, and said.
      {"aaa bbb ccc", {4, 4}, {"aaa", "bbb"}, true},
  };
  platform::Drives drives(fs::path(VOCATO_DATA_DIR) / "system", {});
  const FormLayouts layouts(read_forms(drives));
  for (const Case& c : cases) {
    ImportReport report;
    Typist typist(layouts, 2026, report);
    EXPECT_EQ(typist.lines({c.text, "/work/0/summary"}, c.widths), c.lines) << c.text;
    EXPECT_EQ(report.lines().size(), c.cut ? 1U : 0U) << c.text;
  }
}

}  // namespace
}  // namespace vocato::interchange
