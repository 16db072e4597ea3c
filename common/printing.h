#pragma once

#include <string>
#include <string_view>

#include "common/error_guard.h"
#include "common/screen_writer.h"
#include "platform/clock.h"
#include "platform/printer.h"

namespace vocato {

class Toolkit;

// The printer with every step run under the error guard: a printer that is
// not ready is asked for and the same step is tried again.
class GuardedPrinter {
 public:
  GuardedPrinter(platform::Printer& printer, ErrorGuard& guard)
      : printer_(printer), guard_(guard) {}

  void print(std::string_view text);
  void tab_to(int column);
  void line_end();
  void form_feed();
  // The text followed by a line end.
  void line(std::string_view text);
  void end_job();

 private:
  platform::Printer& printer_;
  ErrorGuard& guard_;
};

// Where the pages just printed went ("Printed to PRINTER.TXT in ..." or
// "Sent to printer ..."), on the prompt row until the next key; nothing
// when the printer has nothing to say.
void show_where_pages_went(ScreenWriter& writer, const platform::Printer& printer);

// clear_row, the message at (row, col), a key, clear_row; a lower-case "q" is
// returned as "Q" when fold_q is set.
std::string ready_printer_pause(Toolkit& toolkit, int row, int col, std::string_view message,
                                bool fold_q);

// How a printed list separates its pages on single sheets.
struct PagePause {
  int row = 24;
  int col = 2;
  std::string message;
  bool fold_q = true;
  bool quit_allowed = true;       // "Q" at the pause stops the printing
  bool before_first_page = true;  // the break also comes before page 1
};

// The header of a printed list's pages: when it was printed, how its pages
// break, its centred title and its subtitle at subtitle_col.
struct PageHeaderRequest {
  platform::DateTime now;
  bool continuous_paper = false;
  PagePause pause;
  std::string_view title;
  std::string_view subtitle;
  int subtitle_col = 1;
};

// Starts a new printed page of a list: the page break (a form feed on
// continuous paper, else the pause), then the header lines with the date,
// the page number, the time, the subtitle and the title. `page` counts the
// pages printed and `lines` becomes the lines the header took. Returns false
// when the user stopped the printing at the pause.
bool print_page_header(GuardedPrinter& printer, Toolkit& toolkit, const PageHeaderRequest& request,
                       int& page, int& lines);

// Dates and times as the printed headers show them.
std::string date_mm_dd_yyyy(const platform::DateTime& at);
std::string time_hh_mm_ss(const platform::DateTime& at);

}  // namespace vocato
