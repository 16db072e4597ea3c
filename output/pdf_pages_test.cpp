/*
 * Checks how paginate shares lines out among pages, by a table of cases. Each case builds its
 * units from lines of one fixed size, runs them through paginate and compares the places, written
 * as short strings, with the expected ones. A new case needs only another row in the table.
 */
#include "output/pdf_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vocato::output::pdf {
namespace {

// Units of lines 10 high after 2 of space; `keep` marks a heading.
KeptLines lines(int count, bool keep = false) {
  KeptLines unit;
  // Since the space is dropped at the top of a page, n lines there take 12n - 2: five lines take
  // 58.
  unit.lines.assign(count, LineBox{2, 10});
  unit.keep_with_next = keep;
  return unit;
}

// Each unit's lines as "page:top" items.
std::vector<std::string> placed(const std::vector<KeptLines>& units, double body_height) {
  std::vector<std::string> out;
  for (const auto& unit : paginate(units, body_height)) {
    std::string text;
    for (const LinePlace& place : unit) {
      // The cast loses nothing, as each top in these cases is a multiple of 12.
      text += (text.empty() ? "" : " ") + std::to_string(place.page) + ":" +
              std::to_string(static_cast<int>(place.top));
    }
    out.push_back(text);
  }
  return out;
}

struct PaginationCase {
  const char* what;
  std::vector<KeptLines> units;
  double body_height;
  // One string for each unit, with one item for each of its lines.
  std::vector<std::string> expected;
  // NOLINTNEXTLINE(readability-identifier-naming): the name GoogleTest looks for
  friend void PrintTo(const PaginationCase& c, std::ostream* out) { *out << c.what; }
};

class Pagination : public ::testing::TestWithParam<PaginationCase> {};

TEST_P(Pagination, PlacesEachLine) {
  EXPECT_EQ(placed(GetParam().units, GetParam().body_height), GetParam().expected);
}

// In the fourth case the first unit ends at 46 and the heading needs 10 + 2 + 22 = 34 with its
// unit, so 46 + 2 + 34 = 82 passes 70 and both move. In the fifth the last unit is 94 high, more
// than a page, so just its first line counts: 22 + 2 + 22 = 46 fits and the heading stays.
INSTANTIATE_TEST_SUITE_P(
    Units, Pagination,
    ::testing::Values(
        PaginationCase{"units that fit follow each other; the space before the first is dropped",
                       {lines(2), lines(1)},
                       100,
                       {"0:0 0:12", "0:24"}},
        PaginationCase{"a unit that does not fit in what is left starts the next page whole",
                       {lines(5), lines(4)},
                       100,
                       {"0:0 0:12 0:24 0:36 0:48", "1:0 1:12 1:24 1:36"}},
        PaginationCase{"a unit taller than a page is broken between its lines",
                       {lines(1), lines(10)},
                       50,
                       {"0:0", "0:12 0:24 0:36 1:0 1:12 1:24 1:36 2:0 2:12 2:24"}},
        PaginationCase{"a heading goes to the next page with the unit it is kept with",
                       {lines(4), lines(1, true), lines(2)},
                       70,
                       {"0:0 0:12 0:24 0:36", "1:0", "1:12 1:24"}},
        PaginationCase{"a heading over a unit taller than a page stays with its first line",
                       {lines(2), lines(1, true), lines(8)},
                       70,
                       {"0:0 0:12", "0:24", "0:36 0:48 0:60 1:0 1:12 1:24 1:36 1:48"}},
        PaginationCase{"a chain of headings moves as one",
                       {lines(4), lines(1, true), lines(1, true), lines(1)},
                       70,
                       {"0:0 0:12 0:24 0:36", "1:0", "1:12", "1:24"}}),
    [](const auto& test_case) { return "case_" + std::to_string(test_case.index); });

}  // namespace
}  // namespace vocato::output::pdf
