/*
 * Composes a résumé by running the chosen section writers, in the chosen order, over one shared
 * Composition that feeds a ResumeBuilder. Targeted skills are applied before anything is written:
 * the tally is cut down, and the filter and the closing skill list are both made from what is
 * left. The finished document is then taken from the builder and given its title and skills.
 */
#include "compose/resume_composer.h"

#include <algorithm>
#include <utility>

#include "compose/composition.h"
#include "compose/resume_builder.h"
#include "compose/section_writers.h"

namespace vocato::compose {

namespace {

// Both vectors get one entry per tally row, so the same index means the same skill in each.
TargetedFilter targeted_filter_of(const history::SkillTally& tally, const ResumeSkills& skills) {
  std::vector<long> references;
  std::vector<std::int16_t> codes;
  for (const history::TallyRow& row : tally) {
    references.push_back(row.skill_ref);
    codes.push_back(skills.code_at(row.skill_ref));
  }
  return TargetedFilter(std::move(references), std::move(codes));
}

// The tally's skills, the most months first.
std::vector<resume::Skill> skills_of(const history::SkillTally& tally, const ResumeSkills& skills) {
  std::vector<const history::TallyRow*> rows;
  for (const history::TallyRow& row : tally) {
    // A reference of 0 points to no skill, so the row has no name to list.
    if (row.skill_ref != 0) rows.push_back(&row);
  }
  // Sorts pointers, which leaves the caller's tally in its own order; skills with equal months
  // keep that order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto* a, const auto* b) { return a->total_months > b->total_months; });
  std::vector<resume::Skill> listed;
  listed.reserve(rows.size());
  for (const history::TallyRow* row : rows) {
    listed.push_back({skills.name_at(row->skill_ref), row->total_months});
  }
  return listed;
}

}  // namespace

history::SkillTally resume_tally(const records::HeaderRecord& header, const ResumeSkills& skills,
                                 std::int16_t today) {
  return history::tally_skills(header, today,
                               [&](std::int16_t code) { return skills.record_of_code(code); });
}

resume::Document compose_resume(const CompositionInputs& inputs, history::SkillTally& tally,
                                const ResumeFormat& format, const std::vector<int>& order,
                                const std::optional<TargetedReferences>& targeted,
                                CompositionDialog& dialog) {
  TargetedFilter filter;
  if (targeted) {
    // Must come before the filter is built, which takes its references and codes from the reduced
    // tally. The caller's tally stays changed afterwards.
    targeted_reorder(tally, *targeted);
    filter = targeted_filter_of(tally, inputs.skills);
  }
  ResumeBuilder builder(resume_header(inputs.header, inputs.header_extension, inputs.name_line));
  Composition composition(dialog, inputs.person, inputs.header, inputs.skills, tally, builder,
                          filter);
  for (const int section : order) {
    // Section numbers start at 1, so 3 selects sections[2]. Zero, negative numbers and numbers
    // past the format's last section are skipped.
    if (section >= 1 && static_cast<std::size_t>(section) <= format.sections.size()) {
      format.sections[static_cast<std::size_t>(section - 1)].writer(composition);
    }
  }
  // Moves the document out of the builder, so this has to follow the last writer.
  resume::Document document = builder.take();
  document.format_title = std::string(format.title);
  document.skills = skills_of(tally, inputs.skills);
  return document;
}

}  // namespace vocato::compose
