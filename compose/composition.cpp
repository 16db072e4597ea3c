#include "compose/composition.h"

#include <string>
#include <utility>

namespace vocato::compose {

Composition::Composition(ProgramContext& context, const PersonRecords& person,
                         const records::HeaderRecord& header_record,
                         const ResumeSkills& skill_table, history::SkillTally& skill_tally,
                         ResumeBuilder& builder, TargetedFilter targeted)
    : ctx(context),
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
  return !filter.on() || filter.passes(skills.record_of_code(skill_code));
}

void Composition::begin_notices(bool clear) {
  if (!notice_shown_) {
    notice_shown_ = true;
    if (clear) ctx.toolkit.clear_screen();
  }
  // A notice starts at column 1 of a line of its own, also after an answer
  // typed at the cursor.
  if (ctx.toolkit.screen().cursor_col() != 1) ctx.toolkit.print("");
}

void Composition::notice(std::initializer_list<std::string_view> lines, bool clear) {
  begin_notices(clear);
  std::vector<std::string> kept;
  for (const std::string_view line : lines) {
    ctx.toolkit.print(line);
    kept.emplace_back(line);
  }
  resume.note(std::move(kept));
  ctx.toolkit.print("");
  ctx.toolkit.print("");
}

}  // namespace vocato::compose
