#include <string>

#include "common/typed_line.h"
#include "compose/resume_texts.h"
#include "compose/section_writers.h"
#include "records/history_fields.h"

namespace vocato::compose {

namespace {

using records::HistoryRecord;

bool names_a_reference(std::uint8_t part) {
  return part % 2 == 1;  // parts 1, 3, 5; 2, 4, 6 hold their addresses
}

void write_reference_name(Composition& c, const HistoryRecord& record) {
  namespace r = records::fields::reference;
  std::string name = trimmed(record.text(r::name));
  if (!is_blank(record.text(r::title))) name += ", " + trimmed(record.text(r::title));
  c.write(name, entry_paragraph);
  if (!is_blank(record.text(r::organisation))) {
    c.write(trimmed(record.text(r::organisation)), indented_paragraph(11));
  }
  if (!is_blank(record.text(r::phone)))
    c.write(phone_text(record.text(r::phone)), indented_paragraph(11));
}

void write_reference_address(Composition& c, const HistoryRecord& record) {
  namespace r = records::fields::reference;
  if (!is_blank(record.text(r::street)))
    c.write(trimmed(record.text(r::street)), indented_paragraph(11));
  std::string place;
  if (!is_blank(record.text(r::city))) {
    place = trimmed(record.text(r::city)) + ", " + record.text(r::state) + " ";
  }
  if (!is_blank(record.text(r::zip))) place += trimmed(record.text(r::zip));
  c.write(place, indented_paragraph(11));
}

}  // namespace

void write_references(Composition& c) {
  const auto references = c.records_of(records::fields::type::reference);
  if (references.empty()) {
    Toolkit& tk = c.ctx.toolkit;
    c.begin_notices();
    tk.print("No REFERENCES on record.");
    tk.print("Would you like to show the");
    tk.print("(REFERENCES AVAILABLE UPON REQUEST) message [Y/", Role::current, LineEnd::no);
    tk.print("N", Role::emphasis, LineEnd::no);
    const bool wanted = typed_line_says_yes(tk, tk.keys(), "]: ");
    tk.print("");
    tk.print("");
    if (wanted) c.write("REFERENCES AVAILABLE UPON REQUEST", spaced_paragraph);
    return;
  }
  c.write("REFERENCES:", heading_line);
  for (const HistoryRecord& record : references) {
    const std::uint8_t part = record.key().part_number();
    if (part < 1 || part > 6) continue;
    if (names_a_reference(part)) {
      write_reference_name(c, record);
    } else {
      write_reference_address(c, record);
    }
  }
}

}  // namespace vocato::compose
