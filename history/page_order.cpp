/*
 * Works out which page follows or precedes another in a run of sections. Forward steps rely on
 * page counts alone, so empty pages are visited too, while Back from a section's first page
 * follows the live entries in the table. The two directions are therefore not exact inverses. Both
 * settle the pairing of a position's two sections before they look at the run's bounds.
 */
#include "history/page_order.h"

#include <algorithm>
#include "records/screen_definitions.h"

namespace vocato::history {

std::optional<PagePosition> page_after(PagePosition at, const RunBounds& bounds,
                                       const PageCounts& page_counts) {
  const auto pages = [&](int section) { return std::max(1, page_counts(section)); };
  int next_section = at.section + 1;
  switch (at.section) {
    case records::section::present_position:
      return PagePosition{records::section::present_position_second_page, at.page};
    case records::section::past_position:
      return PagePosition{records::section::past_position_second_page, at.page};
    case records::section::past_position_second_page:
      // The count is asked of section 10, since both sections advance in step: with six pages,
      // 11/5 leads to 10/6 and 11/6 falls through to section 12.
      if (at.page < pages(records::section::past_position))
        return PagePosition{records::section::past_position, at.page + 1};
      break;
    case records::section::present_position_second_page:
      break;
    default:
      // Section 1 has a single page here, whatever its count says.
      if (at.section != 1 && at.page < pages(at.section))
        return PagePosition{at.section, at.page + 1};
      break;
  }
  if (next_section > bounds.last_section) return std::nullopt;
  return PagePosition{next_section, 1};
}

std::optional<PagePosition> page_before(PagePosition at, const RunBounds& bounds,
                                        const records::EntryTable& table) {
  if (at.section == records::section::present_position_second_page)
    return PagePosition{records::section::present_position, at.page};
  if (at.section == records::section::past_position_second_page)
    return PagePosition{records::section::past_position, at.page};
  if (at.page > 1) {
    return at.section == records::section::past_position
               ? PagePosition{records::section::past_position_second_page, at.page - 1}
               : PagePosition{at.section, at.page - 1};
  }
  if (bounds.single_section || at.section <= bounds.first_section) {
    if (bounds.single_section) return std::nullopt;
    // Back on the first page of a full run returns that same page, so a caller can't take an empty
    // result as the sign of the start.
    return PagePosition{bounds.first_section, 1};
  }
  // Keeps the highest page found, so the rows may come in any order. From 12/1, the rows 10/1,
  // 11/1 and 10/2 count as 11/1, 11/1 and 11/2, and 11/2 wins.
  std::optional<PagePosition> before;
  for (const records::EntryRow& row : table.rows()) {
    if (row.is_deleted() || row.section >= at.section || row.section < bounds.first_section)
      continue;
    // A position's second page comes after its first, shown or not.
    int section = row.section;
    if (section == records::section::present_position)
      section = records::section::present_position_second_page;
    if (section == records::section::past_position)
      section = records::section::past_position_second_page;
    const PagePosition page{section, std::max(1, row.occurrence)};
    if (!before || page.section > before->section ||
        (page.section == before->section && page.page > before->page))
      before = page;
  }
  return before.value_or(PagePosition{bounds.first_section, 1});
}

bool page_has_entries(const records::EntryTable& table, PagePosition at) {
  return std::any_of(table.rows().begin(), table.rows().end(), [&](const records::EntryRow& row) {
    return !row.is_deleted() && row.section == at.section && row.occurrence == at.page;
  });
}

}  // namespace vocato::history
