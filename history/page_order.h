#pragma once

#include <functional>
#include <optional>

#include "records/entry_table.h"

namespace vocato::history {

// A page of a section run: the section and its page (occurrence), from 1.
struct PagePosition {
  int section = 1;
  int page = 1;
  friend bool operator==(const PagePosition&, const PagePosition&) = default;
};

// How many pages a section has.
using PageCounts = std::function<int(int section)>;

// The sections a run goes through: one section (with the second page of a
// position), or every section from the first one on.
struct RunBounds {
  int first_section = 1;
  int last_section = 17;
  bool single_section = false;
};

// The page Forward goes to: the next page of the section, or the first of
// the next section. A position's first page is always followed by its
// second page (7 by 8, past position k of section 10 by page k of 11, whose
// page k is followed by page k + 1 of 10). Nothing after the run's last
// section.
std::optional<PagePosition> page_after(PagePosition at, const RunBounds& bounds,
                                       const PageCounts& page_counts);

// The page Back goes to: the page before this one (a second page's first
// page, the last past position's second page before the next one), or on a
// section's first page the last page of an earlier section that has entries
// in the table, or the demographics when none has. A single-section run ends
// instead of going before its section.
std::optional<PagePosition> page_before(PagePosition at, const RunBounds& bounds,
                                        const records::EntryTable& table);

// Whether the table holds a live entry on that page.
bool page_has_entries(const records::EntryTable& table, PagePosition at);

}  // namespace vocato::history
