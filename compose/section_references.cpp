/*
 * Writes the reference section from numbered record parts: an odd part opens an entry with name,
 * title, organisation and telephone, and the even part after it adds the address. One entry is
 * held open during the walk and goes to the résumé when the next name part comes or the records
 * end. Each name part must therefore come before its address part. With no records at all, the
 * user is asked whether a fixed line should be printed instead.
 */
#include <optional>
#include <string>

#include "compose/resume_texts.h"
#include "compose/section_writers.h"
#include "records/byte_field.h"
#include "records/history_fields.h"
#include "records/sections.h"

namespace vocato::compose {

namespace {

using records::HistoryRecord;

bool names_a_reference(std::uint8_t part) {
  return part % 2 == 1;  // parts 1, 3, 5; 2, 4, 6 hold their addresses
}

// The name part starts a reference: the name and title, its organisation
// and telephone when given.
resume::Entry reference_of(const HistoryRecord& record) {
  namespace r = records::fields::reference;
  resume::Entry entry =
      resume::entry_of(resume::EntryKind::reference, {}, trimmed(record.text(r::name)));
  if (!records::is_empty_field(record.text(r::title)))
    entry.title += ", " + trimmed(record.text(r::title));
  if (!records::is_empty_field(record.text(r::organisation))) {
    entry.details.push_back(trimmed(record.text(r::organisation)));
  }
  if (!records::is_empty_field(record.text(r::phone)))
    entry.details.push_back(phone_text(record.text(r::phone)));
  return entry;
}

// The address part adds the street when given and the place line.
void add_address(resume::Entry& entry, const HistoryRecord& record) {
  namespace r = records::fields::reference;
  if (!records::is_empty_field(record.text(r::street)))
    entry.details.push_back(trimmed(record.text(r::street)));
  std::string place;
  if (!records::is_empty_field(record.text(r::city))) {
    // The state is printed only together with a city; a zip code alone gives just that code.
    place = trimmed(record.text(r::city)) + ", " + record.text(r::state) + " ";
  }
  if (!records::is_empty_field(record.text(r::zip))) place += trimmed(record.text(r::zip));
  // Added even when empty, so each address part ends in a place line.
  entry.details.push_back(place);
}

}  // namespace

void write_references(Composition& c) {
  const auto references = c.records_of(records::record_type_of(records::section::references));
  if (references.empty()) {
    if (c.dialog.references_on_request()) {
      c.resume.begin_section(resume::SectionKind::references_on_request, "");
      c.resume.add(resume::Paragraph{{"REFERENCES AVAILABLE UPON REQUEST"}});
    }
    return;
  }
  c.resume.begin_section(resume::SectionKind::references, "REFERENCES");
  std::optional<resume::Entry> reference;
  for (const HistoryRecord& record : references) {
    const std::uint8_t part = record.key().part_number();
    if (part < 1 || part > 6) continue;
    if (names_a_reference(part)) {
      if (reference) c.resume.add(std::move(*reference));
      reference = reference_of(record);
      continue;
    }
    // An address part with no name part before it opens an untitled entry, so the address still
    // reaches the résumé.
    if (!reference) {
      reference = resume::entry_of(resume::EntryKind::reference, {}, "");
      reference->titled = false;
    }
    add_address(*reference, record);
  }
  // The loop adds an entry only when the next one starts, so the last is still held here.
  if (reference) c.resume.add(std::move(*reference));
}

}  // namespace vocato::compose
