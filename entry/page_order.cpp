/*
 * Finds the form page that follows or precedes the current one. Sections 7 and 8, and 10 and 11,
 * are the first and second pages of one position, so both directions treat them as pairs. Going
 * forward relies on the caller's page counts and enters empty sections too, while going back
 * across sections looks for the latest undeleted entry in the working table.
 */
#include "entry/page_order.h"

#include <algorithm>

namespace vocato::entry {

namespace {

constexpr int present_first = 7;
constexpr int present_second = 8;
constexpr int past_first = 10;
constexpr int past_second = 11;

}  // namespace

std::optional<PagePosition> page_after(PagePosition at, const RunBounds& bounds,
                                       const PageCounts& page_counts) {
  // A section without pages still counts as one, so it can be entered.
  const auto pages = [&](int section) { return std::max(1, page_counts(section)); };
  int next_section = at.section + 1;
  // Past positions run 10/1, 11/1, 10/2, 11/2: the second page returns to section 10 while
  // positions remain. Section 8 goes straight on to section 9.
  switch (at.section) {
    case present_first:
      return PagePosition{present_second, at.page};
    case past_first:
      return PagePosition{past_second, at.page};
    case past_second:
      if (at.page < pages(past_first)) return PagePosition{past_first, at.page + 1};
      break;
    case present_second:
      break;
    default:
      if (at.section != 1 && at.page < pages(at.section))
        return PagePosition{at.section, at.page + 1};
      break;
  }
  if (next_section > bounds.last_section) return std::nullopt;
  return PagePosition{next_section, 1};
}

std::optional<PagePosition> page_before(PagePosition at, const RunBounds& bounds,
                                        const records::EntryTable& table) {
  // The step from a second page to its first comes before the run bounds are looked at, so it
  // works in a single-section run too.
  if (at.section == present_second) return PagePosition{present_first, at.page};
  if (at.section == past_second) return PagePosition{past_first, at.page};
  if (at.page > 1) {
    return at.section == past_first ? PagePosition{past_second, at.page - 1}
                                    : PagePosition{at.section, at.page - 1};
  }
  // At the start of the run a single section has nothing before it; a longer run stays on its
  // first page.
  if (bounds.single_section || at.section <= bounds.first_section) {
    if (bounds.single_section) return std::nullopt;
    return PagePosition{bounds.first_section, 1};
  }
  std::optional<PagePosition> before;
  for (const records::EntryRow& row : table.rows()) {
    if (row.is_deleted() || row.section >= at.section || row.section < bounds.first_section)
      continue;
    // A position's second page comes after its first, shown or not.
    int section = row.section;
    // From section 12, a row in section 10 with occurrence 3 stands for page 11/3 and so comes
    // after a row at 11/2.
    if (section == present_first) section = present_second;
    if (section == past_first) section = past_second;
    const PagePosition page{section, std::max(1, row.occurrence)};
    if (!before || page.section > before->section ||
        (page.section == before->section && page.page > before->page))
      before = page;
  }
  // With no entry before this page, going back leads to the start of the run.
  return before.value_or(PagePosition{bounds.first_section, 1});
}

bool page_has_entries(const records::EntryTable& table, PagePosition at) {
  return std::any_of(table.rows().begin(), table.rows().end(), [&](const records::EntryRow& row) {
    return !row.is_deleted() && row.section == at.section && row.occurrence == at.page;
  });
}

}  // namespace vocato::entry
