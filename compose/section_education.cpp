/*
 * Writes education, academic awards, training and licenses, with the layout depending on what the
 * tally marks. With post-secondary education, everything goes under one EDUCATION heading. Without
 * it, the high-school entries are offered to the user, and the answer decides whether that heading
 * exists. Training and licenses then become either sub-sections of it or sections of their own.
 */
#include <string>

#include "compose/resume_text_rendering.h"
#include "compose/resume_texts.h"
#include "compose/section_writers.h"
#include "records/dates.h"
#include "records/history_fields.h"
#include "records/sections.h"

namespace vocato::compose {

namespace {

using records::HistoryRecord;
using resume::EntryKind;
using resume::SectionKind;

constexpr std::string_view no_education = "No Education Records Available";

// A high-school record as the résumé tells it; an entry without a title
// when its status says nothing the résumé can tell.
resume::Entry high_school_entry(const HistoryRecord& record) {
  namespace hs = records::fields::high_school;
  // The status is tested first: 'Y', 'E' and 'N' each settle the entry. Only for another status
  // does an empty end date mean that the person still attends.
  const std::uint8_t status = record.byte_at(hs::status);
  const std::string school = trimmed(record.text(hs::school));
  const resume::Date from = resume_date(record.int16_at(hs::from_date));
  const resume::Date to = resume_date(record.int16_at(hs::to_date));
  const resume::Date graduation = resume_date(record.int16_at(hs::graduation_year));
  if (status == 'Y') {
    return resume::entry_of(EntryKind::high_school, resume::on(graduation),
                            "Graduated from " + school);
  }
  if (status == 'E') {
    return resume::entry_of(EntryKind::high_school, resume::on(graduation),
                            "Awarded High School Equivalency");
  }
  if (status == 'N') {
    return resume::entry_of(EntryKind::high_school, resume::between(from, to),
                            "Attended high school: " + school);
  }
  if (to.empty()) {
    return resume::entry_of(EntryKind::high_school, resume::since(from), "Attending " + school);
  }
  // Another status together with an end date gives an entry with no dates and no title. It is
  // still returned, so a record is never dropped here.
  return resume::entry_of(EntryKind::high_school, {}, "");
}

// Gives one entry per record in the same order, so the result is empty only when there are no
// records.
std::vector<resume::Entry> high_school_entries(const std::vector<HistoryRecord>& schools) {
  std::vector<resume::Entry> entries;
  entries.reserve(schools.size());
  for (const HistoryRecord& record : schools) entries.push_back(high_school_entry(record));
  return entries;
}

// Sorts its own list by date and adds one degree entry per record. No skill filter is applied
// here, unlike for the dated entries.
void write_post_high_school(Composition& c) {
  namespace phs = records::fields::post_high_school;
  auto schools = c.records_of(records::record_type_of(records::section::post_high_school));
  order_by_date(schools, records::record_type_of(records::section::post_high_school));
  for (const HistoryRecord& record : schools) {
    resume::Entry degree = resume::entry_of(
        EntryKind::degree, resume::on(resume_date(record.int16_at(phs::completed_year))), "");
    // A degree has an empty title; its text is in these three parts, and their order is degree,
    // school, field of study. Blank parts are kept, so the positions stay fixed.
    degree.parts = {trimmed(record.text(phs::degree)), trimmed(record.text(phs::school)),
                    trimmed(record.text(phs::field_of_study))};
    c.resume.add(std::move(degree));
  }
}

// Academic awards, training or licenses: a sub-heading when asked for, then
// the entries newest first. Nothing at all when none passes.
void write_dated_entries(Composition& c, std::uint8_t type, std::string_view subheading,
                         bool with_subheading) {
  namespace de = records::fields::dated_entry;
  auto entries = c.records_of(type);
  if (with_subheading) c.resume.subheading(std::string(subheading));
  order_by_date(entries, type);
  for (const HistoryRecord& record : entries) {
    // Each entry carries one skill code, and the filter judges it alone; the others keep their
    // date order.
    if (!c.passes_filter(record.int16_at(de::skill))) continue;
    c.resume.add(resume::entry_of(EntryKind::dated_item,
                                  resume::on(resume_date(record.int16_at(de::year))),
                                  trimmed(record.text(de::text))));
  }
}

// The sub-heading is always asked for, because both callers have already begun the EDUCATION
// section.
void write_awards(Composition& c) {
  write_dated_entries(c, records::record_type_of(records::section::academic_awards),
                      "Academic Awards", true);
}

// Without post-secondary education the high-school entries go in only
// when the user wants them; returns whether the EDUCATION heading was written.
bool offer_high_school(Composition& c, bool with_awards) {
  const std::vector<resume::Entry> schools =
      high_school_entries(c.records_of(records::record_type_of(records::section::high_school)));
  if (schools.empty()) {
    // The false keeps this notice from clearing the screen, so what was shown before it stays
    // visible.
    c.notice({std::string("ATTENTION: ") + std::string(no_education)}, false);
    return false;
  }
  // A section made only to render the line that the question shows; it is not added to the resume.
  // The entries are copied into it, so `schools` is still whole for the loop below.
  resume::Section shown;
  shown.kind = SectionKind::education;
  shown.blocks.assign(schools.begin(), schools.end());
  // A refusal returns before anything is written. The false tells the caller that there is no
  // EDUCATION heading to put training and licenses under, and the awards are not written either.
  if (!c.dialog.include_high_school(last_resume_text_line(shown))) return false;
  c.resume.begin_section(SectionKind::education, "EDUCATION");
  for (const resume::Entry& school : schools) c.resume.add(school);
  if (with_awards) write_awards(c);
  return true;
}

}  // namespace

void write_education(Composition& c) {
  // The four marks are read up front, since they decide the headings before any records are
  // fetched.
  const int education = c.marked(&history::TallyRow::education_mark);
  const int training = c.marked(&history::TallyRow::training_mark);
  const int awards = c.marked(&history::TallyRow::award_mark);
  const int licenses = c.marked(&history::TallyRow::license_mark);
  if (education > 0) {
    c.resume.begin_section(SectionKind::education, "EDUCATION");
    write_post_high_school(c);
    if (awards > 0) write_awards(c);
    if (training > 0)
      write_dated_entries(c, records::record_type_of(records::section::training),
                          "Specialized Training", true);
    if (licenses > 0)
      write_dated_entries(c, records::record_type_of(records::section::licenses), "Licenses", true);
    // Returning here means that high school is neither offered nor written once post-secondary
    // education is marked.
    return;
  }
  const bool heading_written = offer_high_school(c, awards > 0);
  // Under an EDUCATION heading training and licenses are sub-sections;
  // without one they are sections of their own.
  if (training > 0) {
    // The title appears once either way. With the EDUCATION heading written, heading_written asks
    // for the sub-heading "Specialized Training"; without it, the section heading is begun here
    // and the same flag, now false, leaves the sub-heading out. Licenses work the same way.
    if (!heading_written) c.resume.begin_section(SectionKind::training, "SPECIALIZED TRAINING");
    write_dated_entries(c, records::record_type_of(records::section::training),
                        "Specialized Training", heading_written);
  }
  if (licenses > 0) {
    if (!heading_written) c.resume.begin_section(SectionKind::licenses, "LICENSES");
    write_dated_entries(c, records::record_type_of(records::section::licenses), "Licenses",
                        heading_written);
  }
}

}  // namespace vocato::compose
