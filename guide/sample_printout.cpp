/*
 * Prints the sample by walking its records forward with one counter that runs on through the page
 * loop. A page's lines print while the records still carry its number; then the sheet is fed and,
 * on single sheets, a key is awaited. Declining at the first prompt returns before the guarded
 * printer is set up.
 */
#include "guide/sample_printout.h"

#include <string>
#include <string_view>

#include "common/printing.h"
#include "guide/sample_person.h"
#include "platform/keys.h"

namespace vocato::guide {

namespace {

constexpr std::string_view ready_message =
    "Please ready your printer...Press 'Q' to Quit or any other key to continue...";

}  // namespace

void print_sample(ProgramContext& ctx) {
  Toolkit& tk = ctx.toolkit;
  const records::ScreenDefinitions sample = read_sample(ctx);
  const std::string key = ready_printer_pause(tk, 22, 2, ready_message, false);
  if (platform::is_letter(key, 'Q')) return;

  GuardedPrinter printer(ctx.platform.printer, ctx.guard);
  int previous_row = 0;
  // Record 1 is page 1's head, so the first read is record 2. The record that ends a page is the
  // next page's head, and the next read steps past it.
  long current = 1;
  for (int page = 1; page <= sample_page_count;) {
    // The record after the one in hand: the page's first line, past its head.
    records::HelpScreenRecord record = sample.record(++current);
    while (record.number() == page) {
      tk.print_at(23, 36, "...printing...", Role::emphasis, LineEnd::no);
      // Row 5 after row 2 needs 5 - 2 - 1 = 2 blank lines; a row at or above the last one needs
      // none.
      for (int blank = record.row() - previous_row - 1; blank > 0; --blank) printer.line_end();
      printer.line(record.line_text());
      previous_row = record.row();
      tk.print_at(23, 36, std::string(14, ' '), Role::current, LineEnd::no);
      record = sample.record(++current);
    }
    ++page;
    printer.form_feed();
    printer.line_end();
    if (ctx.session.continuous_paper == 0 && tk.wait_key_or_exit(23) == "X") break;
  }
  show_where_pages_went(tk, ctx.platform.printer);
}

}  // namespace vocato::guide
