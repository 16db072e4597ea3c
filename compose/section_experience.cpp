#include <string>

#include "compose/resume_texts.h"
#include "compose/section_writers.h"
#include "records/dates.h"
#include "records/history_fields.h"

namespace vocato::compose {

namespace {

using records::HistoryRecord;
using records::year_text;

// Writes the experience lines, the heading once before the first of them.
class ExperienceLines {
 public:
  explicit ExperienceLines(Composition& c) : c_(c) {}

  void put(std::string_view text, Layout layout) {
    if (!heading_written_) {
      c_.write("EXPERIENCE:", heading_line);
      heading_written_ = true;
    }
    c_.write(text, layout);
    last_layout_ = layout;
  }
  // Duties of parts 3 and 4: each half that holds text, in the layout last used.
  void put_duties(const HistoryRecord& record) {
    for (const auto half : {records::fields::first_half, records::fields::second_half}) {
      if (!is_blank(record.text(half))) put(trimmed(record.text(half)), last_layout_);
    }
  }

 private:
  Composition& c_;
  bool heading_written_ = false;
  Layout last_layout_ = indented_paragraph(10);
};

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

// No present or no former position: the user goes on without it, or back
// to the main menu to enter it.
void absence_dialog(Composition& c, std::string_view subject) {
  Toolkit& tk = c.ctx.toolkit;
  c.begin_notices();
  tk.print("");
  tk.print("");
  tk.print("ATTENTION: No " + std::string(subject) + "in record.");
  tk.print(" IF THIS IS WRONG, PLEASE CHECK DATABASE BY");
  tk.print(" EXITING TO MAIN MENU AND CALLING FOR");
  tk.print("        * DATA ENTRY (to update files)");
  tk.print(" Which do you want to do:  1. Continue with Resume");
  tk.print("                           2. Exit to Menu");
  for (int i = 0; i < 3; ++i) tk.print("");
  tk.print_at(21, 22, "Which of the above do you want to do? ", Role::current, LineEnd::no);
  if (tk.input_field(21, 60, 1, "1\\2\\") == "2") c.ctx.hand_over("CVHUB");
}

// A present or former position, by part: its dates, title and address, its
// duties; its skills and accomplishments are for other sections.
void write_positions(ExperienceLines& lines, const std::vector<HistoryRecord>& records,
                     const records::fields::PositionAddress& layout) {
  for (const HistoryRecord& record : records) {
    const std::uint8_t part = record.key().part_number();
    if (part == records::fields::position_part::address) {
      const std::string to =
          layout.to_date == 0 ? "Present" : year_text(record.int16_at(layout.to_date));
      lines.put(year_text(record.int16_at(layout.from_date)) + "-" + to + ": " +
                    trimmed(record.text(layout.title)),
                entry_paragraph);
      lines.put(joined(record, layout.employer, ", ", layout.street), indented_paragraph(10));
      lines.put(place_line(record, layout.city, layout.state, layout.zip), indented_paragraph(10));
    } else if (part == records::fields::position_part::employment) {
      lines.put(trimmed(record.text(records::fields::employment_duties)), indented_paragraph(10));
    } else if (is_duties_part(part)) {
      lines.put_duties(record);
    }
  }
}

void write_concurrent_positions(ExperienceLines& lines, const std::vector<HistoryRecord>& records) {
  const records::fields::DatedPosition& cp = records::fields::concurrent_position;
  if (records.empty()) return;
  lines.put("Concurrent Positions:", blank_before_paragraph(10));
  for (const HistoryRecord& record : records) {
    const std::string to = year_text(record.int16_at(cp.to_date));
    lines.put(year_text(record.int16_at(cp.from_date)) + "-" + (is_blank(to) ? "Present" : to) +
                  ": " + trimmed(record.text(cp.title)),
              blank_before_paragraph(10));
    lines.put(trimmed(record.text(cp.employer)), indented_paragraph(20));
    lines.put(trimmed(record.text(cp.text)), indented_paragraph(20));
  }
}

void write_additional_positions(ExperienceLines& lines, const std::vector<HistoryRecord>& records) {
  const records::fields::DatedPosition& ap = records::fields::additional_position;
  for (const HistoryRecord& record : records) {
    lines.put(year_text(record.int16_at(ap.from_date)) + "-" +
                  year_text(record.int16_at(ap.to_date)) + ": " +
                  joined(record, ap.title, ", ", ap.employer),
              entry_paragraph);
    if (!is_blank(record.text(ap.text))) {
      lines.put(trimmed(record.text(ap.text)), indented_paragraph(10));
    }
  }
}

}  // namespace

void write_experience(Composition& c) {
  ExperienceLines lines(c);
  const auto present = c.records_of(records::fields::type::present_position);
  if (present.empty()) {
    absence_dialog(c, "PRESENT POSITION ");
  } else {
    write_positions(lines, present, records::fields::present_position);
  }
  write_concurrent_positions(lines, c.records_of(records::fields::type::concurrent_position));
  const auto former = c.records_of(records::fields::type::past_position);
  if (former.empty()) {
    absence_dialog(c, "FORMER POSITIONS ");
  } else {
    write_positions(lines, former, records::fields::past_position);
  }
  write_additional_positions(lines, c.records_of(records::fields::type::additional_position));
}

}  // namespace vocato::compose
