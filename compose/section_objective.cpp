#include "compose/resume_texts.h"
#include "compose/section_writers.h"
#include "records/history_fields.h"
#include "records/sections.h"

namespace vocato::compose {

// The file notes are the job or career objective; the user picks the heading.
void write_objective(Composition& c) {
  const auto objectives = c.records_of(records::record_type_of(records::section::objective));
  if (objectives.empty()) {
    c.notice({"No CAREER OBJECTIVES on record.", "Section deleted from resume."});
    return;
  }
  const ObjectiveHeading heading = c.dialog.objective_heading();
  c.resume.begin_section(resume::SectionKind::objective, heading == ObjectiveHeading::career
                                                             ? "CAREER OBJECTIVE"
                                                             : "JOB OBJECTIVE");
  // Every line of the notes, blank ones too: the text file keeps its lines.
  resume::Paragraph text;
  for (const auto& record : objectives) {
    for (const auto half : {records::fields::first_half, records::fields::second_half}) {
      text.pieces.push_back(trimmed(record.text(half)));
    }
  }
  c.resume.add(std::move(text));
}

}  // namespace vocato::compose
