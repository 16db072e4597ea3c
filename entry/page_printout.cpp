/*
 * Builds the printed form of a page and sends it to the printer under a page header. Screen lines
 * and fields are walked together in one pass, with the values put into the form's text and a row
 * of dashes printed beneath lines that hold fields. Some sections print two fields side by side
 * that stand apart on the screen.
 */
#include "entry/page_printout.h"

#include <set>

#include "common/text.h"
#include "entry/form_screen.h"
#include "records/screen_definitions.h"

namespace vocato::entry {

namespace {

// Writes `text` into `line` from column `col` (from 1), growing the line when
// it runs past its end.
void put_at(std::string& line, int col, std::string_view text) {
  if (col < 1) return;
  const auto start = static_cast<std::size_t>(col - 1);
  // The gap is filled with blanks: a 10-character line given the 31-wide name at column 44 grows
  // to 74.
  if (line.size() < start + text.size()) line.resize(start + text.size(), ' ');
  line.replace(start, text.size(), text);
}

// The column at which field `number` carries the field three places on, 0
// when it carries none.
int carry_column(const history::PageState& page, const records::FieldDescriptor& field) {
  // On a position's second page, a field above row 7 has its partner 35 columns to the right: one
  // at column 5 puts it at 40.
  const int section = page.section();
  if ((section == records::section::present_position_second_page ||
       section == records::section::past_position_second_page) &&
      field.row() < 7)
    return field.column() + 35;
  if (section == records::section::concurrent_positions &&
      (field.column() == 16 || field.column() == 20 || field.column() == 30))
    return 51;
  return 0;
}

}  // namespace

std::vector<std::string> printed_page_lines(std::span<const records::ScreenLine> lines,
                                            const history::PageState& page,
                                            std::string_view person_name) {
  std::vector<std::string> printed;
  std::set<int> carried;
  // `next` is not reset between screen lines, so fields are matched in page order and are expected
  // to come in ascending rows.
  int next = 1;
  int previous_row = 0;
  bool first = true;
  for (const records::ScreenLine& screen_line : lines) {
    std::string text = screen_line.text;
    std::string underline(text.size(), ' ');
    bool placed = false;
    // The name goes on the first line given, whatever its row.
    if (first) {
      // The name is dashed like a field.
      put_at(text, name_col, padded(person_name, name_width));
      put_at(underline, name_col, std::string(name_width, '-'));
      placed = true;
      first = false;
    }
    for (; next <= page.size(); ++next) {
      const records::FieldDescriptor& field = page.field(next);
      // A field whose row has no screen line of its own (a damaged file)
      // is passed over rather than holding up the rest of the page.
      if (field.is_key() || carried.contains(next) || field.row() < screen_line.row) continue;
      // A field for a later row stops the walk here and is taken up again when that row's line
      // comes.
      if (field.row() != screen_line.row) break;
      const auto dashes = [](int width) {
        return std::string(static_cast<std::size_t>(std::max(width, 0)), '-');
      };
      put_at(text, field.column(), page.value(next));
      put_at(underline, field.column(), dashes(field.width()));
      placed = true;
      const int col = carry_column(page, field);
      // The partner is remembered as carried, or it would be printed a second time when the walk
      // reaches its own row.
      if (col != 0 && next + 3 <= page.size()) {
        const records::FieldDescriptor& partner = page.field(next + 3);
        put_at(text, col, page.value(next + 3));
        put_at(underline, col, dashes(partner.width()));
        carried.insert(next + 3);
      }
    }
    // Rows without a screen line print as blank lines: from row 3 to row 6 there are two. The dash
    // lines are extra and do not count as rows.
    for (int row = previous_row + 1; row < screen_line.row; ++row) printed.emplace_back();
    previous_row = std::max(previous_row, screen_line.row);
    printed.push_back(trimmed_right(text));
    if (placed) printed.push_back(trimmed_right(underline));
  }
  return printed;
}

bool print_form_page(GuardedPrinter& printer, Toolkit& toolkit, const platform::DateTime& now,
                     bool continuous_paper, PrintCounters& counters, PrintScope scope,
                     std::span<const records::ScreenLine> lines, const history::PageState& page,
                     std::string_view person_name) {
  // Asked once for single pages, while no page has been counted yet.
  if (scope == PrintScope::one_page && counters.pages == 0) {
    ready_printer_pause(toolkit, 24, 11, ready_printer_message, false);
  }
  if (scope == PrintScope::one_page || !continuous_paper) {
    // Leaving with X returns before the header, so nothing of this page is printed.
    if (toolkit.wait_key_or_exit(22) == "X") return false;
    toolkit.clear_row(23);
  }
  // The name is centred in 80 columns; one of 20 characters starts at 30.
  const PageHeaderRequest header{
      .now = now,
      .continuous_paper = continuous_paper,
      .pause = {24, 11, std::string(ready_printer_message), false, false, true},
      .title = " Data Entry ",
      .subtitle = person_name,
      .subtitle_col = (80 - static_cast<int>(person_name.size())) / 2};
  print_page_header(printer, toolkit, header, counters.pages, counters.lines);
  for (const std::string& line : printed_page_lines(lines, page, person_name)) {
    printer.line(line);
    // Dash lines and blank rows count too, as they are separate entries in the list.
    ++counters.lines;
  }
  return true;
}

}  // namespace vocato::entry
