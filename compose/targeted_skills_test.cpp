/*
 * Checks the cut-down of a tally to targeted skills and the filter that goes with it. Tallies are
 * built from pairs of reference and months, and results are read back as references, so an
 * expected list shows both which rows survived and their order.
 */
#include "compose/targeted_skills.h"

#include <gtest/gtest.h>

#include <vector>

namespace vocato::compose {
namespace {

history::SkillTally tally_of(const std::vector<std::pair<long, int>>& refs_and_months) {
  history::SkillTally tally;
  for (const auto& [ref, months] : refs_and_months) {
    history::TallyRow row;
    row.skill_ref = ref;
    row.total_months = months;
    tally.push_back(row);
  }
  return tally;
}

std::vector<long> refs_of(const history::SkillTally& tally) {
  std::vector<long> refs;
  for (const history::TallyRow& row : tally) refs.push_back(row.skill_ref);
  return refs;
}

TEST(TargetedReorder, KeepsTheTargetedRowsSortedByMonths) {
  struct Case {
    const char* name;
    TargetedReferences references;
    std::vector<long> rows;
  };
  // For 14, 11, 13 the swaps put those rows in front in field order, with months 40, 10, 30.
  // Sorting then gives 11, 13, 14. Rows 12 and 15 fall away although 15 has the most months.
  const Case cases[] = {
      {"three skills", {14, 11, 13}, {11, 13, 14}},
      {"two skills, the empty field in the middle", {14, no_targeted_skill, 12}, {12, 14}},
      {"one skill", {no_targeted_skill, no_targeted_skill, 13}, {13}},
  };
  for (const Case& c : cases) {
    // Months: row 11 has 10, 12 has 20, 13 has 30, 14 has 40.
    history::SkillTally tally = tally_of({{11, 10}, {12, 20}, {13, 30}, {14, 40}, {15, 50}});
    targeted_reorder(tally, c.references);
    EXPECT_EQ(refs_of(tally), c.rows) << c.name;
  }
}

TEST(TargetedReorder, AnEducationMarkOfADroppedRowMovesToRowOne) {
  history::SkillTally tally = tally_of({{11, 10}, {12, 20}, {13, 30}});
  // Row 13 is not targeted, so both of its marks are at stake when it is dropped.
  tally[2].education_mark = 'Y';
  tally[2].publication_mark = 'Y';
  targeted_reorder(tally, {12, 11, no_targeted_skill});
  // Row 1 (skill 12) takes the mark before the rows are sorted by months.
  ASSERT_EQ(refs_of(tally), (std::vector<long>{11, 12}));
  // Skill 12 has 20 months against 10 for skill 11, so it ends second and carries the mark there.
  EXPECT_EQ(tally[1].education_mark, 'Y');
  EXPECT_EQ(tally[1].publication_mark, ' ') << "only education moves";
  EXPECT_EQ(tally[0].education_mark, ' ');
}

TEST(TargetedFilter, PassesOnlyTheTargetedSkillsWhenOn) {
  const TargetedFilter off;
  EXPECT_TRUE(off.passes(0));
  EXPECT_TRUE(off.passes(12));
  // The two lists are independent: passes looks at the references, while the codes are only handed
  // back.
  const TargetedFilter on({12, 14}, {1097, 1181});
  EXPECT_TRUE(on.passes(12));
  EXPECT_TRUE(on.passes(14));
  EXPECT_FALSE(on.passes(13));
  EXPECT_FALSE(on.passes(0)) << "a code no table holds is never targeted";
  EXPECT_EQ(on.codes(), (std::vector<std::int16_t>{1097, 1181}));
}

}  // namespace
}  // namespace vocato::compose
