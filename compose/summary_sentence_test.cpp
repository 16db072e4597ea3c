/*
 * Compares whole sentences for a table of months and marks. Each case describes its skills as
 * Marks, which row_with turns into tally rows; the skills are then listed as A, B and C with
 * pointers to those rows. A separate test covers the empty list.
 */
#include "compose/summary_sentence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vocato::compose {
namespace {

struct Marks {
  char supervision = ' ';
  bool education = false;
  bool training = false;
  bool award = false;
  bool publication = false;
  bool presentation = false;
};

history::TallyRow row_with(const Marks& marks) {
  history::TallyRow row;
  row.skill_ref = 1;
  row.supervision_mark = marks.supervision;
  row.education_mark = marks.education ? 'Y' : ' ';
  // Unset training becomes 'N' where the others become a blank, so both characters are covered as
  // values that do not count as a mark.
  row.training_mark = marks.training ? 'Y' : 'N';
  row.award_mark = marks.award ? 'Y' : ' ';
  row.publication_mark = marks.publication ? 'Y' : ' ';
  row.presentation_mark = marks.presentation ? 'Y' : ' ';
  return row;
}

struct Case {
  const char* name;
  int months;
  // At most three entries, since the loop below has only three names to give. An empty pair of
  // braces is one skill without marks.
  std::vector<Marks> skills;  // named A, B, C
  const char* sentence;
};

TEST(SummarySentence, StatesTheYearsTheSkillsAndTheExtraPhrases) {
  // 12 * 105 + 1 months is 105 years with one month over, which gives the "More than" form and
  // checks that a three-digit number is written in full.
  const Case cases[] = {
      {"twelve months", 12, {{}}, "1 year of experience in A."},
      {"thirteen months", 13, {{}}, "More than 1 year of experience in A."},
      {"two years", 24, {{}}, "2 years of experience in A."},
      {"five months", 5, {{}}, "5 months of experience in A."},
      {"every digit of a long experience",
       12 * 105 + 1,
       {{}},
       "More than 105 years of experience in A."},
      {"two skills", 36, {{}, {}}, "3 years of experience in A and B."},
      {"three skills", 36, {{}, {}, {}}, "3 years of experience in A, B and C."},
      {"supervision", 36, {{'S'}, {}}, "3 years of experience in A and B including supervision."},
      {"management wins over supervision",
       36,
       {{'S'}, {'M'}},
       "3 years of experience in A and B including management."},
      {"management, publications and presentations",
       36,
       {{.supervision = 'M'}, {.publication = true}, {.presentation = true}},
       "3 years of experience in A, B and C including management, publications and "
       "presentations."},
      {"awards come after supervision",
       36,
       {{.supervision = 'S', .award = true}},
       "3 years of experience in A including supervision and awards."},
      {"education",
       36,
       {{.education = true}, {.training = true}},
       "3 years of experience and education in A and B."},
      {"training", 36, {{}, {.training = true}}, "3 years of experience and training in A and B."},
      {"no supervision for N", 36, {{'N'}}, "3 years of experience in A."},
  };
  for (const Case& c : cases) {
    std::vector<history::TallyRow> rows;
    // All rows are added before any address is taken: growing the vector later could move them and
    // leave the pointers in listed dangling.
    for (const Marks& marks : c.skills) rows.push_back(row_with(marks));
    std::vector<ListedSkill> listed;
    const char* names[] = {"A", "B", "C"};
    for (std::size_t i = 0; i < rows.size(); ++i) listed.push_back({names[i], &rows[i]});
    EXPECT_EQ(summary_sentence(c.months, listed), std::optional<std::string>(c.sentence)) << c.name;
  }
}

TEST(SummarySentence, NoSkillNoSentence) {
  // 48 months would make a valid length, so the missing sentence is due to the empty list alone.
  EXPECT_EQ(summary_sentence(48, {}), std::nullopt);
}

}  // namespace
}  // namespace vocato::compose
