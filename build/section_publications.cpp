/*
 * Writes publications and presentations as one section. Both kinds together share a joint heading
 * with a subheading for each; a single kind gets a heading of its own; with neither, a notice
 * takes the place of the section.
 */
#include "build/history_fields.h"
#include "build/listed_entries.h"
#include "build/section_writers.h"

namespace vocato::build {

void write_publications_and_presentations(Composition& c) {
  // The two counts come from the tally's marks, not from the records, so a heading is written
  // before it is known whether any record follows.
  const int publications = c.marked(&TallyRow::publication_mark);
  const int presentations = c.marked(&TallyRow::presentation_mark);
  if (publications > 0 && presentations > 0) {
    c.write("PUBLICATIONS AND PRESENTATIONS:", heading_line);
    c.write("Publications:", subheading_line);
    write_listed_entries(c, fields::type::publication);
    c.write("Presentations:", subheading_line);
    write_listed_entries(c, fields::type::presentation);
  } else if (publications > 0) {
    c.write("PUBLICATIONS:", heading_line);
    write_listed_entries(c, fields::type::publication);
  } else if (presentations > 0) {
    c.write("PRESENTATIONS:", heading_line);
    write_listed_entries(c, fields::type::presentation);
  } else {
    c.notice({"ATTENTION: No PUBLICATIONS or PRESENTATIONS records.",
              "           Section Deleted from Resume"});
  }
}

}  // namespace vocato::build
