/*
 * Writes publications and presentations as one section. When both are marked they share a heading
 * and each gets a sub-heading; when only one is, its own name becomes the heading and no
 * sub-heading is needed. With neither, only a notice is given.
 */
#include "compose/listed_entries.h"
#include "compose/section_writers.h"
#include "records/sections.h"

namespace vocato::compose {

void write_publications_and_presentations(Composition& c) {
  const int publications = c.marked(&history::TallyRow::publication_mark);
  const int presentations = c.marked(&history::TallyRow::presentation_mark);
  if (publications > 0 && presentations > 0) {
    c.resume.begin_section(resume::SectionKind::publications, "PUBLICATIONS AND PRESENTATIONS");
    c.resume.subheading("Publications");
    write_listed_entries(c, records::record_type_of(records::section::publications));
    c.resume.subheading("Presentations");
    write_listed_entries(c, records::record_type_of(records::section::presentations));
  } else if (publications > 0) {
    c.resume.begin_section(resume::SectionKind::publications, "PUBLICATIONS");
    write_listed_entries(c, records::record_type_of(records::section::publications));
  } else if (presentations > 0) {
    // The section kind stays `publications` even when there are only presentations, so code that
    // looks at the kind cannot tell the three cases apart; only the heading text differs.
    c.resume.begin_section(resume::SectionKind::publications, "PRESENTATIONS");
    write_listed_entries(c, records::record_type_of(records::section::presentations));
  } else {
    c.notice({"ATTENTION: No PUBLICATIONS or PRESENTATIONS records.",
              "           Section Deleted from Resume"});
  }
}

}  // namespace vocato::compose
