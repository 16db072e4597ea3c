/*
 * Prints the parts of a list that its pages share and handles the prompts around them.
 * GuardedPrinter passes each printer operation to the error guard as a step of its own.
 * print_page_header uses it to break the page, by form feed or by a pause for the next sheet, and
 * then prints the header, updating the caller's page and line counters.
 */
#include "common/printing.h"

#include <cstdio>

#include "common/toolkit.h"
#include "platform/cp437.h"
#include "platform/message_text.h"

namespace vocato {

void GuardedPrinter::print(std::string_view text) {
  guard_.step([&] { printer_.print(text); });
}
void GuardedPrinter::tab_to(int column) {
  guard_.step([&] { printer_.tab_to(column); });
}
void GuardedPrinter::line_end() {
  guard_.step([&] { printer_.line_end(); });
}
void GuardedPrinter::form_feed() {
  guard_.step([&] { printer_.form_feed(); });
}
// Two guarded steps, so that a retry of the line end does not print the text again.
void GuardedPrinter::line(std::string_view text) {
  print(text);
  line_end();
}
void GuardedPrinter::end_job() {
  guard_.step([&] { printer_.end_job(); });
}

void show_where_pages_went(ScreenWriter& writer, const platform::Printer& printer) {
  // Column 2 up to the "F1 for HELP" of a menu at column 65.
  constexpr std::size_t longest = 62;
  const std::string where = printer.where_pages_go();
  if (where.empty()) return;
  const std::string shown =
      platform::utf8_to_cp437_shown(platform::excerpt_for_message(where, longest - 3));
  writer.note_until_next_key(24, 2, shown);
}

std::string ready_printer_pause(Toolkit& toolkit, int row, int col, std::string_view message,
                                bool fold_q) {
  toolkit.clear_row(row);
  // A line end on row 24 would scroll the screen, so writes there end without one.
  toolkit.print_at(row, col, message, Role::current, row >= 24 ? LineEnd::no : LineEnd::yes);
  std::string key = toolkit.next_key();
  toolkit.clear_row(row);
  // Only q is folded; other keys come back as typed.
  if (fold_q && platform::is_char(key, 'q')) key = "Q";
  return key;
}

std::string date_mm_dd_yyyy(const platform::DateTime& at) {
  char text[16];
  // The remainders hold each part to its digits, so 7 March 2024 gives 03-07-2024 and the text
  // fits the buffer.
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", at.month % 100, at.day % 100, at.year % 10000);
  return text;
}

std::string time_hh_mm_ss(const platform::DateTime& at) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", at.hour % 100, at.minute % 100,
                at.second % 100);
  return text;
}

bool print_page_header(GuardedPrinter& printer, Toolkit& toolkit, const PageHeaderRequest& request,
                       int& page, int& lines) {
  const PagePause& pause = request.pause;
  if (page > 0 || pause.before_first_page) {
    if (request.continuous_paper) {
      printer.form_feed();
      printer.line_end();
    } else {
      const std::string key =
          ready_printer_pause(toolkit, pause.row, pause.col, pause.message, pause.fold_q);
      // Stopping here leaves `page` and `lines` unchanged. Without fold_q a lower-case q does not
      // stop the printing.
      if (pause.quit_allowed && key == "Q") return false;
    }
  }
  ++page;
  char page_number[8];
  // `page` keeps the full count while the header shows its last two digits: page 7 prints with a
  // leading space, page 112 as 12.
  std::snprintf(page_number, sizeof page_number, "%2d", page % 100);
  printer.line_end();
  printer.print("Date : " + date_mm_dd_yyyy(request.now));
  printer.tab_to(30);
  printer.print("V o c a t o ! (tm)");
  printer.tab_to(70);
  printer.line(std::string("Page ") + page_number);
  printer.line("Time : " + time_hh_mm_ss(request.now));
  printer.tab_to(request.subtitle_col);
  printer.line(request.subtitle);
  // Centres on 80 columns: a title of 20 characters starts from column 30.
  printer.tab_to((80 - static_cast<int>(request.title.size())) / 2);
  printer.line(request.title);
  printer.line_end();
  printer.line(std::string(80, '-'));
  // Counts the line ends from the blank line above the date to the row of dashes. The one after a
  // form feed is not included.
  lines = 7;
  return true;
}

}  // namespace vocato
