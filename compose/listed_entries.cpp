/*
 * Turns the history records of one type into listed résumé items, leaving out those the targeted
 * filter rejects.
 */
#include "compose/listed_entries.h"

#include "compose/resume_texts.h"
#include "records/byte_field.h"
#include "records/history_fields.h"

namespace vocato::compose {

std::size_t write_listed_entries(Composition& c, std::uint8_t type) {
  namespace le = records::fields::listed_entry;
  const auto entries = c.records_of(type);
  for (const auto& record : entries) {
    if (!c.passes_filter(record.int16_at(le::skill))) continue;
    resume::Entry entry = resume::entry_of(resume::EntryKind::listed_item,
                                           resume::on(resume_date(record.int16_at(le::year))),
                                           trimmed(record.text(le::first_text)));
    // A blank second text adds no detail, which would otherwise be an empty one.
    if (!records::is_empty_field(record.text(le::second_text))) {
      entry.details.push_back(trimmed(record.text(le::second_text)));
    }
    c.resume.add(std::move(entry));
  }
  // Counts filtered records too, so a result above zero does not prove that an entry was written.
  return entries.size();
}

}  // namespace vocato::compose
