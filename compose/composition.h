#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "common/program.h"
#include "compose/person_records.h"
#include "compose/resume_builder.h"
#include "compose/resume_skills.h"
#include "compose/targeted_skills.h"
#include "history/skill_tally.h"
#include "records/header_record.h"
#include "records/history_record.h"

namespace vocato::compose {

// What the section writers of one composition share: the person's records,
// the skill table and tally, the résumé document being built, the targeted
// filter and the notices shown on the screen so far.
class Composition {
 public:
  Composition(ProgramContext& ctx, const PersonRecords& person, const records::HeaderRecord& header,
              const ResumeSkills& skills, history::SkillTally& tally, ResumeBuilder& resume,
              TargetedFilter filter = {});

  ProgramContext& ctx;
  const records::HeaderRecord& header;
  const ResumeSkills& skills;
  history::SkillTally& tally;
  ResumeBuilder& resume;
  const TargetedFilter filter;

  // The person's records of `type` in index order.
  std::vector<records::HistoryRecord> records_of(std::uint8_t type) const;
  // targeted_filter: whether an entry carrying `skill_code` is written.
  bool passes_filter(std::int16_t skill_code) const;
  // How many tally rows carry "Y" in `mark`.
  int marked(char history::TallyRow::*mark) const { return count_marked(tally, mark); }

  // Starts a notice: the first one of this composition clears the screen,
  // unless `clear` is off; each starts at column 1 of a line of its own.
  void begin_notices(bool clear = true);
  // A notice: its lines at the cursor, then two empty lines; the document
  // keeps it too.
  void notice(std::initializer_list<std::string_view> lines, bool clear = true);

 private:
  const PersonRecords& person_;
  bool notice_shown_ = false;
};

}  // namespace vocato::compose
