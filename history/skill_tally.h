#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "records/header_record.h"

namespace vocato::history {

// First and last month (as month counts) of the periods already counted.
struct MonthSpan {
  int first = 0;
  int last = 0;
};

// One skill of the person, with the months it was used and what it was used for.
struct TallyRow {
  long skill_ref = 0;  // TMP.SKL record number; 0 for codes the index does not hold
  int primary_months = 0;
  int secondary_months = 0;
  int total_months = 0;
  int ps_code =
      0;  // 1 no primary months, 2 secondary dominance, 3 primary dominance, 4 primary only
  MonthSpan primary_span;
  MonthSpan secondary_span;
  char supervision_mark = ' ';  // "N" none, "S" supervised others, "M" managed others
  char training_mark = ' ';     // "N", or "Y" training taken or given
  char education_mark = ' ';
  char award_mark = ' ';
  char license_mark = ' ';
  char publication_mark = ' ';
  char presentation_mark = ' ';
  char civic_mark = ' ';
};

// The rows in the order their skills were first met.
using SkillTally = std::vector<TallyRow>;

// Finds a skill code's TMP.SKL record number, 0 when it is unknown.
using SkillLookup = std::function<long(std::int16_t code)>;

// Builds the tally from the header's summaries: the position slots (the
// present position counted from its start to `today`), the additional past
// positions and the skill usage table. Months of overlapping positions are
// counted once per skill and kind.
SkillTally tally_skills(const records::HeaderRecord& header, std::int16_t today,
                        const SkillLookup& record_of_code);

// The P/S code of a skill's primary and secondary months.
int ps_code_of(int primary_months, int secondary_months);

// How many rows carry "Y" in `mark`.
int count_marked(const SkillTally& tally, char TallyRow::*mark);

}  // namespace vocato::history
