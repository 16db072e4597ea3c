#include "compose/composition.h"

#include <array>
#include <string>

namespace vocato::compose {

namespace {

constexpr std::string_view working_text = "...working...";
constexpr int working_row = 23;
constexpr int working_col = 36;

}  // namespace

Composition::Composition(ProgramContext& context, const PersonRecords& person,
                         const records::HeaderRecord& header_record,
                         const ResumeSkills& skill_table, history::SkillTally& skill_tally,
                         ResumeWriter& resume_writer, TargetedFilter targeted)
    : ctx(context),
      header(header_record),
      skills(skill_table),
      tally(skill_tally),
      writer(resume_writer),
      filter(std::move(targeted)),
      person_(person) {}

std::vector<records::HistoryRecord> Composition::records_of(std::uint8_t type) const {
  return person_.records_of(header.person_code(), type);
}

bool Composition::passes_filter(std::int16_t skill_code) const {
  return !filter.on() || filter.passes(skills.record_of_code(skill_code));
}

void Composition::write(std::string_view text, Layout layout) {
  Toolkit& tk = ctx.toolkit;
  platform::Screen& screen = tk.screen();
  // The line only stands in for a moment: what it covers (a notice, say)
  // comes back, and so does the cursor the notices are written at.
  const int row = screen.cursor_row();
  const int col = screen.cursor_col();
  std::array<platform::Cell, working_text.size()> covered;
  for (std::size_t i = 0; i < covered.size(); ++i) {
    covered[i] = screen.at(working_row, working_col + static_cast<int>(i));
  }
  tk.print_at(working_row, working_col, working_text, Role::emphasis, LineEnd::no);
  writer.write_paragraph(text, layout);
  for (std::size_t i = 0; i < covered.size(); ++i) {
    screen.put(working_row, working_col + static_cast<int>(i), covered[i]);
  }
  tk.move_cursor(row, col);
}

void Composition::begin_notices(bool clear) {
  if (notice_shown_) return;
  notice_shown_ = true;
  if (clear) ctx.toolkit.clear_screen();
}

void Composition::notice(std::initializer_list<std::string_view> lines, bool clear) {
  begin_notices(clear);
  for (const std::string_view line : lines) ctx.toolkit.print(line);
  ctx.toolkit.print("");
  ctx.toolkit.print("");
}

}  // namespace vocato::compose
