/*
 * Writes each record of one type that passes the skill filter as a "year: text" paragraph, with an
 * indented second paragraph when the second text is not blank.
 */
#include "build/listed_entries.h"

#include "build/history_fields.h"
#include "build/resume_texts.h"
#include "records/dates.h"

namespace vocato::build {

std::size_t write_listed_entries(Composition& c, std::uint8_t type) {
  namespace le = fields::listed_entry;
  const auto entries = c.records_of(type);
  for (const auto& record : entries) {
    if (!c.passes_filter(record.int16_at(le::skill))) continue;
    c.write(
        records::year_text(record.int16_at(le::year)) + ": " + trimmed(record.text(le::first_text)),
        entry_paragraph);
    if (!is_blank(record.text(le::second_text))) {
      c.write(trimmed(record.text(le::second_text)), indented_paragraph(11));
    }
  }
  // Counts the records that the filter left out too, so a nonzero result does not mean that
  // anything was written.
  return entries.size();
}

}  // namespace vocato::build
