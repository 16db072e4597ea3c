/*
 * Lets section writers fetch records by type, test entries against the targeted filter and post
 * notices; it holds mostly references, whose objects must outlive it.
 */
#include "compose/composition.h"

#include <string>
#include <utility>

namespace vocato::compose {

Composition::Composition(CompositionDialog& composition_dialog, const PersonRecords& person,
                         const records::HeaderRecord& header_record,
                         const ResumeSkills& skill_table, history::SkillTally& skill_tally,
                         ResumeBuilder& builder, TargetedFilter targeted)
    : dialog(composition_dialog),
      header(header_record),
      skills(skill_table),
      tally(skill_tally),
      resume(builder),
      filter(std::move(targeted)),
      person_(person) {}

std::vector<records::HistoryRecord> Composition::records_of(std::uint8_t type) const {
  return person_.records_of(header.person_code(), type);
}

bool Composition::passes_filter(std::int16_t skill_code) const {
  // The filter takes a skill table record number, so the code is looked up first; with the filter
  // off every entry passes.
  return !filter.on() || filter.passes(skills.record_of_code(skill_code));
}

void Composition::notice(std::initializer_list<std::string_view> lines, bool clear) {
  std::vector<std::string> kept(lines.begin(), lines.end());
  // The dialog comes first, because the move below gives the lines away to the document.
  dialog.notice(kept, clear);
  resume.note(std::move(kept));
}

}  // namespace vocato::compose
