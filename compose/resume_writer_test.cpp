/*
 * Checks how text is broken into lines and how ResumeWriter puts those lines into a resume held in
 * memory. The first test calls paragraph_lines directly. The others send paragraphs through a
 * writer into a MemoryResume and then look at the stored lines by index, so each expected index
 * depends on how many lines the earlier calls wrote, blank ones included.
 */
#include "compose/resume_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compose/test_support/compose_fixture.h"

namespace vocato::compose {
namespace {

using test::MemoryResume;

// The expected lines show a text width of 70 less the indent: 65 characters at indent 5, 60 at
// indent 10, 50 at indent 20. The break character stays at the end of the line it closes.
TEST(ParagraphLines, BreaksAtTheLastBreakCharacterWithinTheWidth) {
  struct Case {
    const char* name;
    std::string text;
    int indent;
    std::vector<std::string> lines;
  };
  const std::string fits_65(65, 'a');
  const std::string word_80(80, 'w');
  // With no break character in reach, half of the rest is taken, but not more than the width. 80
  // letters at indent 5 give 40 and 40. 150 letters at indent 20 would give 75, so 50 are cut,
  // then half of the remaining 100, then the last 50.
  const Case cases[] = {
      {"empty text, one empty line", "", 5, {"     "}},
      {"exactly the width fits", fits_65, 5, {"     " + fits_65}},
      {"one more breaks at the blank",
       std::string(60, 'a') + " bcdef",
       5,
       {"     " + std::string(60, 'a') + " ", "     bcdef"}},
      {"each break character ends a piece",
       std::string(40, 'a') + "," + std::string(30, 'b'),
       10,
       {"          " + std::string(40, 'a') + ",", "          " + std::string(30, 'b')}},
      {"a slash too",
       std::string(55, 'a') + "/" + std::string(10, 'b'),
       10,
       {"          " + std::string(55, 'a') + "/", "          " + std::string(10, 'b')}},
      {"the last break counts, not the first",
       "a-b-" + std::string(70, 'c'),
       0,
       {"a-b-", std::string(70, 'c')}},
      {"no break: half the rest",
       word_80,
       5,
       {"     " + std::string(40, 'w'), "     " + std::string(40, 'w')}},
      {"half longer than the width: cut at the width",
       std::string(150, 'w'),
       20,
       {std::string(20, ' ') + std::string(50, 'w'), std::string(20, ' ') + std::string(50, 'w'),
        std::string(20, ' ') + std::string(50, 'w')}},
      {"one leading blank is dropped",
       std::string(64, 'a') + "  " + std::string(10, 'b'),
       5,
       {"     " + std::string(64, 'a') + " ", "     " + std::string(10, 'b')}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(paragraph_lines(c.text, c.indent), c.lines) << c.name;
  }
}

// In the expected views the part before the bar marks the kind of line, and the margin is left
// out. A centred line is padded to the middle of 75 columns, rounded down: 14 characters leave 61,
// so 30 blanks go in front. A heading brings two blank lines before it, a spaced paragraph one.
TEST(WriteParagraph, LaysOutEachKindOfLine) {
  MemoryResume resume;
  ResumeWriter writer(resume);
  writer.write_paragraph("LEE B. EXAMPLE", centred_line);
  writer.write_paragraph(std::string(80, 'L'), centred_line);
  writer.write_paragraph("SUMMARY:", heading_line);
  writer.write_paragraph("One sentence.", spaced_paragraph);
  writer.write_paragraph(std::string(60, 'e') + " wrapped", entry_paragraph);
  writer.write_paragraph("sub", subheading_line);
  writer.write_paragraph("deep", indented_paragraph(20));
  const std::vector<std::string> expected{
      "H|" + std::string(30, ' ') + "LEE B. EXAMPLE",
      "H|" + std::string(75, 'L'),  // longer than 75: no padding, cut at 80 with the margin
      " |",
      " |",
      "_1|SUMMARY:",
      " |",
      " |     One sentence.",
      "1|     " + std::string(60, 'e'),
      "1|     wrapped",
      "1|  sub",
      " |                    deep",
  };
  EXPECT_EQ(resume.views(), expected);
  EXPECT_EQ(resume.lines[0].line_text().substr(0, 5), "     ") << "every line has a margin of 5";
  EXPECT_EQ(writer.last_line(), std::string(20, ' ') + "deep");
}

// A heading takes three lines, two of them blank, so the indexes run: heading at 2, its paragraphs
// at 3 to 4 and 5, the next heading at 8, its paragraph at 9 to 10, the last heading at 13.
TEST(WriteParagraph, AHeadingKeepsTheLineCountOfTheLastParagraphUnderIt) {
  MemoryResume resume;
  ResumeWriter writer(resume);
  writer.write_paragraph("EDUCATION:", heading_line);
  writer.write_paragraph(std::string(100, 'a') + " b", indented_paragraph(5));  // 2 lines
  writer.write_paragraph("one", indented_paragraph(5));
  writer.write_paragraph("EXPERIENCE:", heading_line);
  writer.write_paragraph(std::string(65, 'x') + " two", indented_paragraph(5));
  writer.write_paragraph("REFERENCES:", heading_line);
  EXPECT_EQ(resume.lines[2].block_lines(), 1) << "the last paragraph, not the sum";
  EXPECT_EQ(resume.lines[8].block_lines(), 2);
  EXPECT_EQ(resume.lines[13].block_lines(), 0) << "a heading with nothing after it";
  // Blank lines (0, 1, 6) and text lines (3, 9) keep a count of 0; only headings carry one.
  for (const std::size_t ordinary : {0u, 1u, 3u, 6u, 9u}) {
    EXPECT_EQ(resume.lines[ordinary].block_lines(), 0) << ordinary;
  }
}

TEST(WriteParagraph, WithWritingOffNothingIsWrittenButTheLastLineIsComposed) {
  MemoryResume resume;
  ResumeWriter writer(resume);
  writer.write_paragraph("EDUCATION:", heading_line);
  writer.set_writing_enabled(false);
  writer.write_paragraph("1994      Graduated from Springfield High School", indented_paragraph(5));
  EXPECT_EQ(writer.last_line(), "     1994      Graduated from Springfield High School");
  EXPECT_EQ(resume.lines.size(), 3u);
  EXPECT_EQ(resume.lines[2].block_lines(), 0) << "the heading is not touched either";
  EXPECT_EQ(resume.puts, 3);
  writer.set_writing_enabled(true);
  writer.write_paragraph("in", indented_paragraph(5));
  // Three lines from the heading and one from "in"; the paragraph composed while writing was off
  // is not counted. The heading is still remembered across the pause, so its count becomes 1.
  EXPECT_EQ(writer.lines_written(), 4);
  EXPECT_EQ(resume.lines[2].block_lines(), 1);
}

}  // namespace
}  // namespace vocato::compose
