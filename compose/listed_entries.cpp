#include "compose/listed_entries.h"

#include "compose/resume_texts.h"
#include "records/dates.h"
#include "records/history_fields.h"

namespace vocato::compose {

std::size_t write_listed_entries(Composition& c, std::uint8_t type) {
  namespace le = records::fields::listed_entry;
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
  return entries.size();
}

}  // namespace vocato::compose
