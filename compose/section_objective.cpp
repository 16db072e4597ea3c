#include "compose/resume_texts.h"
#include "compose/section_writers.h"
#include "records/history_fields.h"

namespace vocato::compose {

// The file notes are the job or career objective; the user picks the heading.
void write_objective(Composition& c) {
  const auto objectives = c.records_of(records::fields::type::objective);
  if (objectives.empty()) {
    c.notice({"No CAREER OBJECTIVES on record.", "Section deleted from resume."});
    return;
  }
  Toolkit& tk = c.ctx.toolkit;
  tk.clear_screen();
  c.begin_notices(false);
  tk.print_at(1, 1, "Which Objective heading would you prefer:");
  MenuRequest menu;
  menu.items = {"Career Objective", "Job Objective"};
  menu.hot_letters = "CJ";
  menu.top_row = 3;
  menu.left_col = 10;
  menu.vertical = true;
  const MenuResult chosen = tk.lightbar_menu(menu);
  c.write(chosen.selection == 1 ? "CAREER OBJECTIVE:" : "JOB OBJECTIVE:", heading_line);

  bool first = true;
  for (const auto& record : objectives) {
    for (const auto half : {records::fields::first_half, records::fields::second_half}) {
      c.write(trimmed(record.text(half)), first ? entry_paragraph : indented_paragraph(5));
      first = false;
    }
  }
}

}  // namespace vocato::compose
