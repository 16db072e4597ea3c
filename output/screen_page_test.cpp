#include "output/screen_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "output/test_support/output_fixture.h"

namespace vocato::output {
namespace {

using test::blank;
using test::join;
using test::line;
using test::numbered_lines;

std::vector<int> slots_of(const ScreenPage& page) {
  std::vector<int> slots;
  for (const ShownLine& shown : page.lines) slots.push_back(shown.slot);
  return slots;
}

TEST(ScreenPage, SeventeenOrdinaryLinesFillAPage) {
  const ResumeLines lines = numbered_lines(20);
  const ScreenPage first = lay_out_screen_page(lines, 1);
  EXPECT_EQ(first.lines.size(), 17u);
  EXPECT_EQ(first.lines.back(), (ShownLine{17, 17}));
  EXPECT_EQ(first.next_record, 18);
  const ScreenPage second = lay_out_screen_page(lines, 18);
  EXPECT_EQ(second.lines.size(), 3u);
  EXPECT_EQ(second.next_record, 21) << "past the end";
}

// `before` ordinary lines, then one flagged "1".
ResumeLines flagged_after(int before) {
  ResumeLines lines = numbered_lines(before);
  lines.push_back(line('1', "flagged"));
  return lines;
}

TEST(ScreenPage, ADigitFlagLeavesItsBlankSlotsAndNeverLandsOnTheFrame) {
  EXPECT_EQ(slots_of(lay_out_screen_page(flagged_after(1), 1)), (std::vector<int>{1, 3}));
  // After slot 15 the flagged line still fits at 17.
  EXPECT_EQ(lay_out_screen_page(flagged_after(15), 1).lines.back(), (ShownLine{17, 16}));
  // After slot 16 it would stand on the frame's row: it opens the next page,
  // after its empty slot.
  const ResumeLines lines = flagged_after(16);
  const ScreenPage page = lay_out_screen_page(lines, 1);
  EXPECT_EQ(page.lines.size(), 16u);
  EXPECT_EQ(page.next_record, 17);
  EXPECT_EQ(lay_out_screen_page(lines, 17).lines, (std::vector<ShownLine>{{2, 17}}));
}

TEST(ScreenPage, AHeadingWhoseBlockWouldNotFitStartsTheNextPage) {
  // Eleven lines, then the two blank lines and a heading of 5 lines: the
  // heading would stand at slot 14 with only 3 slots after it.
  const ResumeLines lines = join(
      {numbered_lines(11), {blank(), blank(), line('_', "EXPERIENCE:", 5)}, numbered_lines(5, 12)});
  const ScreenPage page = lay_out_screen_page(lines, 1);
  EXPECT_EQ(page.lines.size(), 13u);
  EXPECT_EQ(page.next_record, 14);
  // At slot 1 a heading is always shown, whatever its block.
  const ResumeLines tall = join({{line('_', "EXPERIENCE:", 40)}, numbered_lines(3)});
  EXPECT_EQ(lay_out_screen_page(tall, 1).lines.size(), 4u);
  // A heading whose block fits stays: block 3 at slot 13 leaves 4 slots.
  const ResumeLines fits =
      join({numbered_lines(12), {line('_', "EDUCATION:", 3)}, numbered_lines(3, 13)});
  EXPECT_EQ(lay_out_screen_page(fits, 1).lines.size(), 16u);
}

TEST(ScreenPage, ALineBeginningWithANulTakesNoSlot) {
  ResumeLines lines = numbered_lines(3);
  lines[1].set_byte_at(4, 0);
  const ScreenPage page = lay_out_screen_page(lines, 1);
  EXPECT_EQ(page.lines, (std::vector<ShownLine>{{1, 1}, {2, 3}}));
}

TEST(ScreenPage, AnyNumberOfPagesFollowsOneAnother) {
  const ResumeLines lines = numbered_lines(17 * 30 + 4);
  long first = 1;
  int pages = 0;
  while (first <= static_cast<long>(lines.size())) {
    first = lay_out_screen_page(lines, first).next_record;
    ++pages;
  }
  EXPECT_EQ(pages, 31);
}

}  // namespace
}  // namespace vocato::output
