/*
 * Checks the ranking, the candidate count and the final placing through small tallies built from
 * pairs of months and P/S code. Each test runs rank_skills first, because the other two functions
 * expect its best-last order. Results are compared as tally indexes, which show where each row
 * ended up whatever its months.
 */
#include "compose/skill_ranking.h"

#include <gtest/gtest.h>

#include <vector>

namespace vocato::compose {
namespace {

// A tally of rows with the given total months and P/S codes.
history::SkillTally tally_of(const std::vector<std::pair<int, int>>& months_and_codes) {
  history::SkillTally tally;
  long ref = 0;
  for (const auto& [months, code] : months_and_codes) {
    history::TallyRow row;
    row.skill_ref = ++ref;
    row.total_months = months;
    row.ps_code = code;
    tally.push_back(row);
  }
  return tally;
}

std::vector<std::size_t> rows_of(const std::vector<RankedEntry>& ranked) {
  std::vector<std::size_t> rows;
  rows.reserve(ranked.size());
  for (const RankedEntry& entry : ranked) rows.push_back(entry.row);
  return rows;
}

TEST(RankSkills, PutsTheBestLastAndSecondaryOnlySkillsAtZero) {
  // Input order differs from ranked order, so the expected list proves that each entry still
  // carries the index of its own tally row after sorting.
  const history::SkillTally tally = tally_of({{30, 4}, {200, 1}, {30, 3}, {90, 2}, {12, 4}});
  const auto ranked = rank_skills(tally);
  // Row 1 (200 months, secondary only) ranks with 0; 30 months with P/S 3
  // before 30 with P/S 4.
  EXPECT_EQ(rows_of(ranked), (std::vector<std::size_t>{1, 4, 2, 0, 3}));
  EXPECT_EQ(ranked.front().total_months, 0);
  EXPECT_EQ(tally[1].total_months, 200) << "the tally itself is not changed";
}

TEST(CandidateCount, WidensForTiesAndSecondaryDominance) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> tally;
    int candidates;
  };
  // In "P/S 2 among the top three" the code 2 entry at position 2 lowers the bound from 2 to 1, so
  // the fourth counts without a tie. In the zero months case the tie is there, but code 1 fails
  // the test for codes above 2, so the count stays 3.
  const Case cases[] = {
      {"no skills", {}, 0},
      {"two skills", {{12, 4}, {24, 4}}, 2},
      {"exactly three", {{12, 4}, {24, 4}, {36, 4}}, 3},
      {"a fourth below the third", {{6, 4}, {12, 4}, {24, 4}, {36, 4}}, 3},
      {"a fourth tied with the third, P/S 4", {{12, 4}, {12, 4}, {24, 4}, {36, 4}}, 4},
      {"a fourth tied with the third, P/S 3", {{12, 3}, {12, 3}, {24, 4}, {36, 4}}, 4},
      {"a P/S 2 third widens even without a tie", {{12, 2}, {12, 2}, {24, 4}, {36, 4}}, 4},
      {"a tie at zero months, P/S 1", {{5, 1}, {7, 1}, {24, 4}, {36, 4}}, 3},
      {"P/S 2 among the top three", {{6, 4}, {12, 2}, {24, 4}, {36, 4}}, 4},
      {"a run of ties below", {{12, 4}, {12, 4}, {12, 4}, {24, 4}, {36, 4}}, 5},
      {"three skills, one of them P/S 2", {{12, 2}, {24, 4}, {36, 4}}, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(candidate_count(rank_skills(tally_of(c.tally))), c.candidates) << c.name;
  }
}

TEST(PutChosenOnTop, TheThreeChosenTakeTheTopMostMonthsFirst) {
  // Ranked best last: rows 0..4 with 10, 20, 30, 40, 50 months; candidate
  // q stands at position n + 1 - q, so 1 is row 4 and 5 is row 0.
  auto ranked = rank_skills(tally_of({{10, 4}, {20, 4}, {30, 4}, {40, 4}, {50, 4}}));
  // Chosen rows 0, 3, 1 go first, then the untaken rows 4 and 2. Written from the top down this
  // gives 2, 4, 1, 3, 0; sorting the top three by months gives 2, 4, 0, 1, 3.
  put_chosen_on_top(ranked, 5, {5, 2, 4});  // rows 0, 3, 1
  EXPECT_EQ(rows_of(ranked), (std::vector<std::size_t>{2, 4, 0, 1, 3}));
}

}  // namespace
}  // namespace vocato::compose
