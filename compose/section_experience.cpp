/*
 * Writes the EXPERIENCE section in a fixed order: present, concurrent, former and additional
 * positions. Present and former positions are spread over several records, which write_positions
 * gathers into one entry each, while the other two kinds take one record per entry. A missing
 * present or former position is noted and put to the user; missing concurrent or additional ones
 * are passed over silently.
 */
#include <optional>
#include <string>

#include "common/program_names.h"
#include "compose/resume_texts.h"
#include "compose/section_writers.h"
#include "records/byte_field.h"
#include "records/history_fields.h"
#include "records/sections.h"

namespace vocato::compose {

namespace {

using records::HistoryRecord;

// `between` goes in whether or not either field holds text.
std::string joined(const HistoryRecord& record, records::Field first, std::string_view between,
                   records::Field second) {
  return trimmed(record.text(first)) + std::string(between) + trimmed(record.text(second));
}

std::string place_line(const HistoryRecord& record, records::Field city, records::Field state,
                       records::Field zip) {
  return trimmed(record.text(city)) + ", " + trimmed(record.text(state)) + " " +
         trimmed(record.text(zip));
}

bool is_duties_part(std::uint8_t part) {
  return part == records::fields::position_part::first_duties ||
         part == records::fields::position_part::second_duties;
}

// No present or no former position: the document notes it, and the dialog
// goes on without it or ends the composition.
void position_missing(Composition& c, std::string_view subject) {
  // The note is made first because the dialog may end the composition instead of returning.
  c.resume.note({"ATTENTION: No " + std::string(subject) + "in record."});
  c.dialog.position_missing(subject);
}

// The present or the former positions, a record a part: the first part
// starts a position with its dates, title and address; the second adds its
// employment text and the duties parts their halves that hold text. Its
// skills and accomplishments are for other sections.
void write_positions(Composition& c, const std::vector<HistoryRecord>& records,
                     const records::fields::PositionAddress& layout) {
  // The position being gathered. It is empty until the first part that counts arrives, and is
  // added to the resume only when the next address part or the end of the records shows that it is
  // complete.
  std::optional<resume::Entry> position;
  const auto flush = [&] {
    if (position) c.resume.add(std::move(*position));
    // Moving the entry out leaves the optional still holding a value, so without the reset the
    // next flush would add an emptied entry.
    position.reset();
  };
  for (const HistoryRecord& record : records) {
    const std::uint8_t part = record.key().part_number();
    if (part == records::fields::position_part::address) {
      // A new address part is the only sign that the position before it has ended.
      flush();
      const resume::Date from = resume_date(record.int16_at(layout.from_date));
      // A to_date of 0 in the layout means that the layout has no such field, so the entry runs
      // from its start date with no end. Otherwise both dates are read from the record.
      position = resume::entry_of(
          resume::EntryKind::position,
          layout.to_date == 0 ? resume::since(from)
                              : resume::between(from, resume_date(record.int16_at(layout.to_date))),
          trimmed(record.text(layout.title)));
      position->details = {joined(record, layout.employer, ", ", layout.street),
                           place_line(record, layout.city, layout.state, layout.zip)};
      continue;
    }
    const bool employment = part == records::fields::position_part::employment;
    // Skills and accomplishments parts stop here, so they neither add text nor start a position.
    if (!employment && !is_duties_part(part)) continue;
    // A text part with no address part before it still needs an entry to hold it. One without
    // dates or title is made and marked untitled, and later text parts join it until an address
    // part comes.
    if (!position) {
      position = resume::entry_of(resume::EntryKind::position, {}, "");
      position->titled = false;
    }
    resume::Paragraph text;
    if (employment) {
      // The employment text is added without a check for blanks, so this part always gives a
      // paragraph; a duties part with two blank halves gives none.
      text.pieces.push_back(trimmed(record.text(records::fields::employment_duties)));
    } else {
      for (const auto half : {records::fields::first_half, records::fields::second_half}) {
        if (!records::is_empty_field(record.text(half)))
          text.pieces.push_back(trimmed(record.text(half)));
      }
    }
    if (!text.pieces.empty()) position->paragraphs.push_back(std::move(text));
  }
  // No address part follows the last position, so it has to be added here.
  flush();
}

void write_concurrent_positions(Composition& c, const std::vector<HistoryRecord>& records) {
  const records::fields::DatedPosition& cp = records::fields::concurrent_position;
  // Leaving early keeps the sub-heading out when there is nothing to go under it.
  if (records.empty()) return;
  c.resume.subheading("Concurrent Positions");
  for (const HistoryRecord& record : records) {
    // An empty end date means that the position is still held, so the entry then shows only its
    // start.
    const resume::Date to = resume_date(record.int16_at(cp.to_date));
    const resume::Date from = resume_date(record.int16_at(cp.from_date));
    resume::Entry entry =
        resume::entry_of(resume::EntryKind::concurrent_position,
                         to.empty() ? resume::since(from) : resume::between(from, to),
                         trimmed(record.text(cp.title)));
    entry.details = {trimmed(record.text(cp.employer))};
    entry.paragraphs = {resume::Paragraph{{trimmed(record.text(cp.text))}}};
    c.resume.add(std::move(entry));
  }
}

// These follow the former positions without a sub-heading. Both dates are always used, even an
// empty end date, and a blank text gives no paragraph.
void write_additional_positions(Composition& c, const std::vector<HistoryRecord>& records) {
  const records::fields::DatedPosition& ap = records::fields::additional_position;
  for (const HistoryRecord& record : records) {
    resume::Entry entry =
        resume::entry_of(resume::EntryKind::additional_position,
                         resume::between(resume_date(record.int16_at(ap.from_date)),
                                         resume_date(record.int16_at(ap.to_date))),
                         trimmed(record.text(ap.title)));
    entry.details = {trimmed(record.text(ap.employer))};
    if (!records::is_empty_field(record.text(ap.text))) {
      entry.paragraphs.push_back(resume::Paragraph{{trimmed(record.text(ap.text))}});
    }
    c.resume.add(std::move(entry));
  }
}

}  // namespace

void write_experience(Composition& c) {
  c.resume.begin_section(resume::SectionKind::experience, "EXPERIENCE");
  const auto present = c.records_of(records::record_type_of(records::section::present_position));
  if (present.empty()) {
    // If the dialog returns, the remaining kinds of position are still written.
    position_missing(c, "PRESENT POSITION ");
  } else {
    write_positions(c, present, records::fields::present_position);
  }
  write_concurrent_positions(
      c, c.records_of(records::record_type_of(records::section::concurrent_positions)));
  const auto former = c.records_of(records::record_type_of(records::section::past_position));
  if (former.empty()) {
    position_missing(c, "FORMER POSITIONS ");
  } else {
    write_positions(c, former, records::fields::past_position);
  }
  write_additional_positions(
      c, c.records_of(records::record_type_of(records::section::additional_past_positions)));
}

}  // namespace vocato::compose
