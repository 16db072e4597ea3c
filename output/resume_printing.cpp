/*
 * Prints the résumé in one pass over its records. PrintedPages sends the lines to the printer and
 * counts those on the current page; before each body line print_resume compares that count, and
 * for a blank or flagged line also the size of the block ahead, with the page length. The count is
 * right only while body lines go through put().
 */
#include "output/resume_printing.h"

#include <cstdio>
#include <string>

#include "common/text.h"

namespace vocato::output {

namespace {

using records::ResumeLine;
namespace line_flag = records::line_flag;

class PrintedPages {
 public:
  PrintedPages(GuardedPrinter& printer, Toolkit& toolkit, std::string name_line,
               bool continuous_paper)
      : printer_(printer),
        toolkit_(toolkit),
        name_line_(std::move(name_line)),
        continuous_paper_(continuous_paper) {}

  void first_page(const std::vector<std::string>& header_lines) {
    printer_.line_end();
    printer_.line(name_line_);
    // The empty line and the name line went straight to the printer, so they are counted here.
    lines_ = 2;
    for (const std::string& line : header_lines) put(line);
    put("");
    put("");
  }

  void new_page() {
    if (continuous_paper_) {
      printer_.form_feed();
    } else {
      toolkit_.wait_any_key(23);
    }
    ++page_;
    char number[8];
    // The remainder keeps the number to two digits: page 100 prints as 0.
    std::snprintf(number, sizeof number, "%2d", page_ % 100);
    printer_.line_end();
    printer_.tab_to(70);
    printer_.line(std::string("Page ") + number);
    printer_.line(name_line_);
    printer_.line_end();
    printer_.line_end();
    // The page head is five lines: an empty one, the page number, the name and two more empty
    // ones.
    lines_ = 5;
  }

  void put(const std::string& text) {
    printer_.line(text);
    ++lines_;
  }
  int lines() const { return lines_; }

 private:
  GuardedPrinter& printer_;
  Toolkit& toolkit_;
  std::string name_line_;
  bool continuous_paper_;
  int page_ = 1;
  int lines_ = 0;
};

bool is_all_blank(const ResumeLine& line) {
  return shown_text(line).empty();
}

}  // namespace

int keep_together_lines(const ResumeLines& lines, long r) {
  const auto n = static_cast<long>(lines.size());
  const auto at = [&](long q) -> const ResumeLine& {
    return lines[static_cast<std::size_t>(q - 1)];
  };
  const auto flagged = [&](long q) { return q <= n && at(q).flag() != line_flag::ordinary; };
  // A place past the last record counts as blank, so a block also ends with the résumé.
  const auto blank = [&](long q) { return q > n || is_all_blank(at(q)); };
  int count = 0;
  long q = r + 1;
  if (q <= n && at(q).flag() == line_flag::heading) {
    count += 2;
    ++q;
  }
  if (q <= n && (blank(q) || flagged(q))) {
    ++count;
    ++q;
  }
  // q stays on this flagged line, so the loop below ends at once and the line's digit is added
  // last: a blank and then a '1' line give 1 + 1 + 1 = 3.
  if (flagged(q)) ++count;
  while (q <= n && !blank(q) && !flagged(q)) {
    ++count;
    ++q;
  }
  if (q <= n) count += blank_lines_before(at(q));
  return count;
}

void print_resume(GuardedPrinter& printer, Toolkit& toolkit, const ResumeLines& lines,
                  bool continuous_paper) {
  if (lines.empty()) return;
  const auto n = static_cast<long>(lines.size());
  std::vector<std::string> header_lines;
  // Record 1 is the name line whatever its flag; the header is the unbroken run of header flags
  // from record 2.
  long first_body = 2;
  for (; first_body <= n &&
         lines[static_cast<std::size_t>(first_body - 1)].flag() == line_flag::header;
       ++first_body) {
    header_lines.push_back(
        trimmed_right(lines[static_cast<std::size_t>(first_body - 1)].line_text()));
  }
  PrintedPages pages(printer, toolkit, lines.front().line_text().substr(0, 79), continuous_paper);
  pages.first_page(header_lines);
  for (long r = first_body; r <= n; ++r) {
    const ResumeLine& line = lines[static_cast<std::size_t>(r - 1)];
    toolkit.print_at(23, 36, "...printing...", Role::emphasis, LineEnd::no);
    // The test comes before the line is put, so ordinary lines can bring a page to 57.
    if (pages.lines() > printed_page_lines) pages.new_page();
    // An ordinary line with text never starts a page early, as it belongs to a block already
    // begun.
    if ((is_all_blank(line) || line.flag() != line_flag::ordinary) &&
        keep_together_lines(lines, r) + pages.lines() > printed_page_lines) {
      pages.new_page();
    }
    for (int k = blank_lines_before(line); k > 0; --k) pages.put("");
    pages.put(trimmed_right(line.line_text()));
    toolkit.print_at(23, 36, std::string(14, ' '), Role::current, LineEnd::no);
  }
  // The last page is fed out on single sheets too, where new_page sends no form feed.
  printer.form_feed();
  printer.end_job();
}

}  // namespace vocato::output
