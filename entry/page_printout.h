#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/printing.h"
#include "common/toolkit.h"
#include "history/page_state.h"
#include "records/screen_definitions.h"

namespace vocato::entry {

// The lines a form page prints below the page header: each screen line with
// the values filled in, after as many empty lines as rows were skipped
// since the line before, and under it a line of dashes under its fields
// (left out when none stands on the line). Row 1 carries the person's name
// at columns 44-74, dashed like a field. A field whose row has no screen
// line is left out. The fields are taken in list order; on the
// second page of a position a field above row 7 also carries the field
// three places on, 35 columns to its right, and in the concurrent positions
// a field at column 16, 20 or 30 carries the field three places on at
// column 51; a carried field is passed over later. Trailing blanks are left
// off.
std::vector<std::string> printed_page_lines(std::span<const records::ScreenLine> lines,
                                            const history::PageState& page,
                                            std::string_view person_name);

// The counters of the printout for the whole run of the program: pages
// printed, and lines since the last page header.
struct PrintCounters {
  int pages = 0;
  int lines = 0;
};

// Printing one page on its own (the page menu's Print) or as part of
// printing everything.
enum class PrintScope { one_page, everything };

// Prints one form page: before the first page printed on its own the user
// is asked to ready the printer; unless everything goes on continuous paper
// the user may leave with X first (false: nothing printed). Then the page
// header with " Data Entry " and the person's name, and the page's lines.
bool print_form_page(GuardedPrinter& printer, Toolkit& toolkit, const platform::DateTime& now,
                     bool continuous_paper, PrintCounters& counters, PrintScope scope,
                     std::span<const records::ScreenLine> lines, const history::PageState& page,
                     std::string_view person_name);

// The pause before a printed page on single sheets, and before the first
// page printed on its own.
inline constexpr std::string_view ready_printer_message =
    "Please ready your printer...    Press any key to continue...";

}  // namespace vocato::entry
