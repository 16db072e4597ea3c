/*
 * Turns a skill tally into a ranking and rearranges its top. All three functions share one layout:
 * the best entry stands last, so position n (counted from 1) is the top. rank_skills comes first,
 * since candidate_count and put_chosen_on_top rely on its ascending order; the count then limits
 * which numbers put_chosen_on_top accepts.
 */
#include "compose/skill_ranking.h"

#include <algorithm>
#include <span>
#include <utility>

#include "records/shell_sort.h"

namespace vocato::compose {

std::vector<RankedEntry> rank_skills(const history::SkillTally& tally) {
  std::vector<RankedEntry> ranked;
  ranked.reserve(tally.size());
  for (std::size_t i = 0; i < tally.size(); ++i) {
    const history::TallyRow& row = tally[i];
    ranked.push_back({row.ps_code == 1 ? 0 : row.total_months, i, row.ps_code});
  }
  records::shell_sort(std::span<RankedEntry>(ranked),
                      [](const RankedEntry& a, const RankedEntry& b) {
                        return a.total_months < b.total_months ||
                               (a.total_months == b.total_months && a.ps_code < b.ps_code);
                      });
  return ranked;
}

int candidate_count(const std::vector<RankedEntry>& ranked) {
  const int n = static_cast<int>(ranked.size());
  const auto at = [&](int position) -> const RankedEntry& {
    return ranked[static_cast<std::size_t>(position - 1)];
  };
  int bound = n - 2;
  int count = 0;
  for (int k = n; k > 0 && k >= bound; --k) {
    // Lowering the bound inside the loop lets the same loop go on to the fourth entry; k > 0 stops
    // it when there is none.
    if (at(k).ps_code == 2) bound = n - 3;
    ++count;
  }
  // Months 12, 12, 12, 24, 36 with code 4: bound starts at 3 with count 3, then steps to 2 and 1,
  // giving 5.
  while (bound >= 2 && at(bound).total_months == at(bound - 1).total_months &&
         at(bound).ps_code > 2) {
    ++count;
    --bound;
  }
  return count;
}

void put_chosen_on_top(std::vector<RankedEntry>& ranked, int candidates,
                       const std::array<int, 3>& chosen) {
  const int n = static_cast<int>(ranked.size());
  candidates = std::min(candidates, n);
  // Candidate q (from 1) stands at position n + 1 - q.
  std::vector<RankedEntry> order;
  std::vector<bool> taken(static_cast<std::size_t>(candidates), false);
  for (const int q : chosen) {
    // Out-of-range and repeated numbers are skipped; the untaken candidates then fill their
    // places, best first.
    if (q < 1 || q > candidates || taken[static_cast<std::size_t>(q - 1)]) continue;
    taken[static_cast<std::size_t>(q - 1)] = true;
    order.push_back(ranked[static_cast<std::size_t>(n - q)]);
  }
  for (int q = 1; q <= candidates; ++q) {
    if (!taken[static_cast<std::size_t>(q - 1)])
      order.push_back(ranked[static_cast<std::size_t>(n - q)]);
  }
  for (std::size_t i = 0; i < order.size(); ++i)
    ranked[static_cast<std::size_t>(n - 1) - i] = order[i];
  if (n < 3) return;
  const auto sort_pair = [&](int a, int b) {
    RankedEntry& first = ranked[static_cast<std::size_t>(a - 1)];
    RankedEntry& second = ranked[static_cast<std::size_t>(b - 1)];
    if (first.total_months > second.total_months) std::swap(first, second);
  };
  // The first two swaps bring the fewest months to n - 2; the last orders the remaining two.
  sort_pair(n - 2, n - 1);
  sort_pair(n - 2, n);
  sort_pair(n - 1, n);
}

}  // namespace vocato::compose
