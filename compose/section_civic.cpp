/*
 * Writes the civic and professional activities when the tally marks any, and gives the same notice
 * whether nothing is marked or write_listed_entries returns 0 after the heading was begun.
 */
#include "compose/listed_entries.h"
#include "compose/section_writers.h"
#include "records/sections.h"

namespace vocato::compose {

void write_civic_activities(Composition& c) {
  const auto left_out = [&] {
    c.notice({"ATTENTION: No CIVIC/PROFESSIONAL ACTIVITIES records.",
              "           Section Deleted from Resume"});
  };
  if (c.marked(&history::TallyRow::civic_mark) == 0) {
    left_out();
    return;
  }
  c.resume.begin_section(resume::SectionKind::civic, "CIVIC/PROFESSIONAL ACTIVITIES");
  if (write_listed_entries(c, records::record_type_of(records::section::civic_activities)) == 0)
    left_out();
}

}  // namespace vocato::compose
