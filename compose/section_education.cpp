#include <string>

#include "common/typed_line.h"
#include "compose/resume_texts.h"
#include "compose/section_writers.h"
#include "records/dates.h"
#include "records/history_fields.h"

namespace vocato::compose {

namespace {

using records::HistoryRecord;
using records::year_text;

constexpr std::string_view no_education = "No Education Records Available";

std::string high_school_text(const HistoryRecord& record) {
  namespace hs = records::fields::high_school;
  const std::uint8_t status = record.byte_at(hs::status);
  const std::string school = trimmed(record.text(hs::school));
  const std::string from = year_text(record.int16_at(hs::from_date));
  const std::string to = year_text(record.int16_at(hs::to_date));
  const std::string graduation = year_text(record.int16_at(hs::graduation_year));
  // Later rules replace earlier ones.
  std::string text;
  if (status != 'N' && is_blank(to)) text = "Attending " + school + ": " + from + "-Present";
  if (status == 'N') text = "Attended high school: " + school + ": " + from + "-" + to;
  if (status == 'Y') text = graduation + "      Graduated from " + school;
  if (status == 'E') text = graduation + "      Awarded High School Equivalency";
  return text;
}

void write_high_school(Composition& c, const std::vector<HistoryRecord>& schools) {
  for (const HistoryRecord& record : schools)
    c.write(high_school_text(record), indented_paragraph(5));
}

void write_post_high_school(Composition& c) {
  namespace phs = records::fields::post_high_school;
  auto schools = c.records_of(records::fields::type::post_high_school);
  order_by_date(schools, records::fields::type::post_high_school);
  bool first = true;
  for (const HistoryRecord& record : schools) {
    c.write(year_text(record.int16_at(phs::completed_year)) + "  " + record.text(phs::degree) +
                "  " + record.text(phs::school) + "  " + trimmed(record.text(phs::field_of_study)),
            first ? entry_paragraph : indented_paragraph(5));
    first = false;
  }
}

// Academic awards, training or licenses: a sub-heading when asked for, then
// the entries newest first. Nothing at all when the person has none.
void write_dated_entries(Composition& c, std::uint8_t type, std::string_view subheading,
                         bool with_subheading) {
  namespace de = records::fields::dated_entry;
  auto entries = c.records_of(type);
  if (entries.empty()) return;
  if (with_subheading) c.write(subheading, subheading_line);
  order_by_date(entries, type);
  for (const HistoryRecord& record : entries) {
    if (!c.passes_filter(record.int16_at(de::skill))) continue;
    c.write(
        year_text(record.int16_at(de::year)) + std::string(8, ' ') + trimmed(record.text(de::text)),
        indented_paragraph(5));
  }
}

void write_awards(Composition& c) {
  write_dated_entries(c, records::fields::type::academic_award, "Academic Awards:", true);
}

// Without post-secondary education the high-school entries go in only
// when the user wants them; returns whether the EDUCATION heading was written.
bool offer_high_school(Composition& c, bool with_awards) {
  Toolkit& tk = c.ctx.toolkit;
  c.writer.set_writing_enabled(false);
  const auto schools = c.records_of(records::fields::type::high_school);
  write_high_school(c, schools);
  c.writer.set_writing_enabled(true);
  if (schools.empty()) {
    c.notice({std::string("ATTENTION: ") + std::string(no_education)}, false);
    return false;
  }
  const std::string shown = c.writer.last_line();
  c.begin_notices(false);
  tk.print("ATTENTION: No Post Secondary Education entries...");
  tk.print("           High School Education entry shows:");
  tk.print("EDUCATION:");
  tk.print(shown);
  tk.print("Do you want High School Education entry in the resume? [Y/", Role::current,
           LineEnd::no);
  tk.print("N", Role::emphasis, LineEnd::no);
  const bool wanted = typed_line_says_yes(tk, tk.keys(), "]: ");
  tk.print("");
  tk.print("");
  if (!wanted) return false;
  c.write("EDUCATION:", heading_line);
  write_high_school(c, schools);
  if (with_awards) write_awards(c);
  return true;
}

}  // namespace

void write_education(Composition& c) {
  const int education = c.marked(&history::TallyRow::education_mark);
  const int training = c.marked(&history::TallyRow::training_mark);
  const int awards = c.marked(&history::TallyRow::award_mark);
  const int licenses = c.marked(&history::TallyRow::license_mark);
  if (education > 0) {
    c.write("EDUCATION:", heading_line);
    write_post_high_school(c);
    if (awards > 0) write_awards(c);
    if (training > 0)
      write_dated_entries(c, records::fields::type::training, "Specialized Training:", true);
    if (licenses > 0) write_dated_entries(c, records::fields::type::license, "Licenses:", true);
    return;
  }
  const bool heading_written = offer_high_school(c, awards > 0);
  // Under an EDUCATION heading training and licenses are sub-sections;
  // without one they are sections of their own.
  if (training > 0) {
    if (!heading_written) c.write("SPECIALIZED TRAINING:", heading_line);
    write_dated_entries(c, records::fields::type::training,
                        "Specialized Training:", heading_written);
  }
  if (licenses > 0) {
    if (!heading_written) c.write("LICENSES:", heading_line);
    write_dated_entries(c, records::fields::type::license, "Licenses:", heading_written);
  }
}

}  // namespace vocato::compose
