#include "entry/section_list.h"

#include <gtest/gtest.h>

namespace vocato::entry {
namespace {

// The list names sections 1 to 7, 9, 10 and 12 to 17: the second pages of
// the positions come with their first pages.
TEST(RunOfItem, EachItemRunsItsSection) {
  const struct {
    int item;
    std::optional<history::RunBounds> run;
  } cases[] = {
      {1, history::RunBounds{1, 17, false}},  {2, history::RunBounds{1, 1, true}},
      {8, history::RunBounds{7, 8, true}},    {9, history::RunBounds{9, 9, true}},
      {10, history::RunBounds{10, 11, true}}, {11, history::RunBounds{12, 12, true}},
      {16, history::RunBounds{17, 17, true}}, {17, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const auto run = run_of_item(c.item);
    ASSERT_EQ(run.has_value(), c.run.has_value());
    if (!run) continue;
    EXPECT_EQ(run->first_section, c.run->first_section);
    EXPECT_EQ(run->last_section, c.run->last_section);
    EXPECT_EQ(run->single_section, c.run->single_section);
  }
}

}  // namespace
}  // namespace vocato::entry
