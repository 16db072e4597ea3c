/*
 * Checks page stepping in both directions and the lookup of live entries. The forward tests walk
 * from a start page until page_after returns nothing, with page counts read from the shipped
 * forms, so a change to those forms can change the expected totals. The backward tests need no
 * counts and run against a small table whose rows differ only in section, occurrence and deletion.
 */
#include "history/page_order.h"

#include <gtest/gtest.h>

#include <vector>

#include "history/test_support/history_fixture.h"

namespace vocato::history {
namespace {

// The page counts of the shipped forms.
int shipped_pages(int section) {
  return testing::shipped_forms().field_list(section).page_count();
}

const RunBounds all_sections{1, 17, false};

// The result starts with `from` itself, so it is never empty. The loop ends only when page_after
// steps past the last section of the bounds.
std::vector<PagePosition> forward_walk(PagePosition from, const RunBounds& bounds) {
  std::vector<PagePosition> pages{from};
  while (auto next = page_after(pages.back(), bounds, shipped_pages)) pages.push_back(*next);
  return pages;
}

TEST(PageAfter, AllSectionsVisitEveryPageWithPositionsTwoPagesEach) {
  const auto pages = forward_walk({1, 1}, all_sections);
  EXPECT_EQ(pages.size(), 45u);
  const std::vector<PagePosition> start = {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {4, 1}};
  EXPECT_TRUE(std::equal(start.begin(), start.end(), pages.begin()));
  // The checks below read the element after the one found, so the page sought must be in the walk
  // and must not be its last.
  const auto at = [&](PagePosition p) { return std::find(pages.begin(), pages.end(), p); };
  EXPECT_EQ(*(at({7, 1}) + 1), (PagePosition{8, 1}));
  EXPECT_EQ(*(at({8, 1}) + 1), (PagePosition{9, 1}));
  EXPECT_EQ(*(at({10, 1}) + 1), (PagePosition{11, 1}));
  EXPECT_EQ(*(at({11, 1}) + 1), (PagePosition{10, 2}));
  EXPECT_EQ(*(at({11, 6}) + 1), (PagePosition{12, 1}));
  EXPECT_EQ(pages.back(), (PagePosition{17, 5}));
}

TEST(PageAfter, ASingleSectionRunEndsAfterItsSection) {
  EXPECT_EQ(forward_walk({7, 1}, {7, 8, true}), (std::vector<PagePosition>{{7, 1}, {8, 1}}));
  EXPECT_EQ(forward_walk({4, 1}, {4, 4, true}),
            (std::vector<PagePosition>{{4, 1}, {4, 2}, {4, 3}}));
  // Six past positions of two pages each, 10/1 to 11/6, make 12.
  EXPECT_EQ(forward_walk({10, 1}, {10, 11, true}).size(), 12u);
}

// Deletion is carried by the order key, built with 99 in place of 40; the record key is the same
// for every row.
records::EntryRow row(int section, int occurrence, bool deleted = false) {
  const records::RecordKey key(records::person_code_from("LEE"), 40, {1, 1}, 1);
  return {records::order_key_for(deleted ? 99 : 40, key),
          section,
          1,
          records::EntrySource::history,
          1,
          occurrence};
}

TEST(PageBefore, GoesToTheLastPageWithEntriesOfAnEarlierSection) {
  records::EntryTable table;
  // The gaps matter: sections 4 to 9 have no rows and section 15 has only a deleted one, so Back
  // has to pass over them.
  for (const auto& r :
       {row(3, 1), row(3, 2), row(10, 1), row(11, 1), row(10, 2), row(13, 1), row(15, 1, true)})
    table.append(r);
  struct Case {
    PagePosition at;
    std::optional<PagePosition> before;
  } cases[] = {
      {{3, 2}, PagePosition{3, 1}},
      {{2, 1}, PagePosition{1, 1}},  // nothing earlier: the demographics
      {{5, 1}, PagePosition{3, 2}},  // section 4 has no entries
      {{8, 1}, PagePosition{7, 1}},
      {{10, 2}, PagePosition{11, 1}},
      {{11, 2}, PagePosition{10, 2}},
      {{12, 1}, PagePosition{11, 2}},  // the second page of the last past position
      {{16, 1}, PagePosition{13, 1}},  // a deleted entry counts for nothing
      {{1, 1}, PagePosition{1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.at.section << "/" << c.at.page);
    EXPECT_EQ(page_before(c.at, all_sections, table), c.before);
  }
  // Section 3 has live rows, and a run of all sections would go back to 3/2 from here; the
  // single-section flag is what stops it.
  EXPECT_EQ(page_before({4, 1}, {4, 4, true}, table), std::nullopt) << "single run ends";
  EXPECT_EQ(page_before({8, 1}, {7, 8, true}, table), (PagePosition{7, 1}));
}

TEST(PageHasEntries, CountsLiveEntriesOfThePage) {
  records::EntryTable table;
  table.append(row(4, 2));
  table.append(row(5, 1, true));
  EXPECT_TRUE(page_has_entries(table, {4, 2}));
  EXPECT_FALSE(page_has_entries(table, {4, 1}));
  EXPECT_FALSE(page_has_entries(table, {5, 1}));
}

}  // namespace
}  // namespace vocato::history
