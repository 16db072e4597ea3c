#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "compose/composition_dialog.h"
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
  Composition(CompositionDialog& dialog, const PersonRecords& person,
              const records::HeaderRecord& header, const ResumeSkills& skills,
              history::SkillTally& tally, ResumeBuilder& resume, TargetedFilter filter = {});

  CompositionDialog& dialog;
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

  // A notice: the dialog shows it and the document keeps it.
  void notice(std::initializer_list<std::string_view> lines, bool clear = true);

 private:
  const PersonRecords& person_;
};

}  // namespace vocato::compose
