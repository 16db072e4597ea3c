/*
 * Checks the skill search through choose_from_job_ad alone, with one small set of skills whose
 * months and ranks are picked so that each tie rule decides something. Successful choices are
 * compared as a single string that shows names, counts and order together. Refusals are checked by
 * the exception and, where it matters, by the gaps it carries.
 */
#include "compose/job_ad_skills.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vocato::compose {
namespace {

// The tally: SALES (12 months, rank 1), PROJECT MANAGEMENT (30, rank 2),
// MANAGEMENT (30, rank 3), ART (6, rank 4), C (6, rank 5); and WELDING, a
// catalog skill the person's history lacks.
std::vector<AdSkill> skills() {
  // Each row gives name, reference, in_tally, total_months and rank. PROJECT MANAGEMENT and
  // MANAGEMENT overlap on purpose, and ART and C have equal months so that only their rank
  // separates them.
  return {{"SALES", 1, true, 12, 1},      {"PROJECT MANAGEMENT", 2, true, 30, 2},
          {"MANAGEMENT", 3, true, 30, 3}, {"ART", 4, true, 6, 4},
          {"C", 5, true, 6, 5},           {"WELDING", 6, false, 0, 0}};
}

// Gives text such as "SALES=3 "; the blank after each entry, the last included, belongs to the
// expected strings too.
std::string chosen_of(const AdChoice& choice) {
  std::string text;
  for (const AdMatch& m : choice.chosen)
    text += m.skill.name + "=" + std::to_string(m.occurrences) + " ";
  return text;
}

TEST(JobAdSkills, ChoosesTheMostNamedWholeWordsOfTheTally) {
  struct Case {
    const char* what;
    std::string ad;
    std::string chosen;
  };
  // In the tie case all four skills are named once: MANAGEMENT leads with 30 months, SALES follows
  // with 12, and ART takes the third place from C by rank 4 against 5.
  const std::vector<Case> cases{
      {"names inside words are no match", "Smart salesmanship; partial artwork.", ""},
      {"case, punctuation and line breaks are ignored", "sales.\r\nSALES,Sales!", "SALES=3 "},
      {"a longer name is counted before the shorter one it holds",
       "Project\nmanagement, and management.", "PROJECT MANAGEMENT=1 MANAGEMENT=1 "},
      {"ties go to more months, then to the better rank", "art sales management c",
       "MANAGEMENT=1 SALES=1 ART=1 "},
      {"the most named first, three at most", "c c c art art sales management",
       "C=3 ART=2 MANAGEMENT=1 "},
      {"UTF-8 punctuation separates words",
       "sales\xe2\x80\x94"
       "art",
       "SALES=1 ART=1 "},
  };
  for (const Case& c : cases) {
    // An empty expectation stands for a refusal, since an ad that chooses nothing throws instead
    // of returning an empty choice.
    if (c.chosen.empty()) {
      EXPECT_THROW(choose_from_job_ad(c.ad, skills()), JobAdRefused) << c.what;
      continue;
    }
    EXPECT_EQ(chosen_of(choose_from_job_ad(c.ad, skills())), c.chosen) << c.what;
  }
}

TEST(JobAdSkills, TheGapsAreTheCatalogSkillsTheHistoryLacks) {
  const AdChoice choice = choose_from_job_ad("Welding and sales; welding.", skills());
  ASSERT_EQ(choice.gaps.size(), 1u);
  EXPECT_EQ(choice.gaps[0].skill.name, "WELDING");
  EXPECT_EQ(choice.gaps[0].occurrences, 2);
  try {
    choose_from_job_ad("welding only", skills());
    // Reached only when nothing was thrown; without it the test would pass with the catch block
    // never run.
    FAIL() << "an ad without a skill of the tally is refused";
  } catch (const JobAdRefused& refused) {
    ASSERT_EQ(refused.gaps().size(), 1u);
    EXPECT_EQ(refused.gaps()[0].skill.name, "WELDING");
  }
}

TEST(JobAdSkills, AnAdLargerThanTheLimitIsRefused) {
  std::string ad(job_ad_limit, ' ');
  // Replaces five blanks with five letters, so the ad stays exactly at the limit and one more byte
  // takes it over.
  ad.replace(0, 5, "sales");
  EXPECT_EQ(chosen_of(choose_from_job_ad(ad, skills())), "SALES=1 ");
  ad += ' ';
  EXPECT_THROW(choose_from_job_ad(ad, skills()), JobAdRefused);
}

}  // namespace
}  // namespace vocato::compose
