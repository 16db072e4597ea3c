/*
 * Writes the civic and professional activities under their heading when the tally marks any. The
 * user gets the notice when nothing is marked or when the listing reports no entries.
 */
#include "build/history_fields.h"
#include "build/listed_entries.h"
#include "build/section_writers.h"

namespace vocato::build {

void write_civic_activities(Composition& c) {
  const auto left_out = [&] {
    c.notice({"ATTENTION: No CIVIC/PROFESSIONAL ACTIVITIES records.",
              "           Section Deleted from Resume"});
  };
  if (c.marked(&TallyRow::civic_mark) == 0) {
    left_out();
    return;
  }
  c.write("CIVIC/PROFESSIONAL ACTIVITIES:", heading_line);
  if (write_listed_entries(c, fields::type::civic_activity) == 0) left_out();
}

}  // namespace vocato::build
