#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/resume_document.h"
#include "compose/composition_dialog.h"
#include "compose/person_records.h"
#include "compose/resume_formats.h"
#include "compose/resume_skills.h"
#include "compose/targeted_skills.h"
#include "history/skill_tally.h"
#include "records/header_extension.h"
#include "records/header_record.h"

namespace vocato::compose {

// What one composition reads: the person's history, header and its
// extension, the working skill table, and the name line the résumé is for.
struct CompositionInputs {
  const PersonRecords& person;
  const records::HeaderRecord& header;
  const records::HeaderExtension& header_extension;
  const ResumeSkills& skills;
  std::string name_line;
};

// The person's skill tally as of `today` (a stored date).
history::SkillTally resume_tally(const records::HeaderRecord& header, const ResumeSkills& skills,
                                 std::int16_t today);

// The résumé of `format` with the format's sections in `order` (their
// numbers, from 1), for the targeted skills when given (`tally` is then cut
// down to them), asking `dialog` what composition asks. CVBUILD and the résumé command both compose
// through it, so the same choices give the same document.
resume::Document compose_resume(const CompositionInputs& inputs, history::SkillTally& tally,
                                const ResumeFormat& format, const std::vector<int>& order,
                                const std::optional<TargetedReferences>& targeted,
                                CompositionDialog& dialog);

}  // namespace vocato::compose
