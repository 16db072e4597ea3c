/*
 * Turns the help text source into checked pages, and those into fixed-size records. The parser
 * goes over the lines once, handing each to a directive or to the open page; a page joins the
 * result when the next page marker or the end of the text closes it. Mistakes go into an error
 * list and parsing carries on, so one run can report several. Encoding reports nothing and leaves
 * out lines past the page limit.
 */
#include "help_source.h"

#include <charconv>
#include <optional>
#include <utility>

namespace vocato::tools {

namespace {

class HelpParser {
 public:
  explicit HelpParser(std::string file) { source_.file = std::move(file); }

  HelpSource run(std::string_view text) {
    for (std::string_view raw : split_lines(text)) {
      ++line_number_;
      // The raw line is tested untrimmed, so the marks count only in the first column: a # after a
      // leading space is page text.
      if (!raw.empty() && raw.front() == '#') continue;
      if (!raw.empty() && raw.front() == '@') {
        directive(raw);
      } else {
        text_line(raw);
      }
    }
    // No marker follows the last page, so it is closed here; otherwise the count checked below
    // would miss it.
    close_page();
    // declared_line_ stays 0 until a valid @pages is read. Only a shortfall is left to test,
    // because a page beyond the declared count is refused at its own marker.
    if (declared_line_ == 0) {
      refuse(0, "no @pages line declares how many pages there are");
    } else if (static_cast<int>(source_.pages.size()) < source_.declared_pages) {
      refuse(declared_line_, concat(source_.declared_pages, " pages are declared but ",
                                    source_.pages.size(), " are written"));
    }
    return std::move(source_);
  }

 private:
  void refuse(int line, std::string message) {
    source_.errors.push_back({source_.file, line, std::move(message)});
  }

  void directive(std::string_view raw) {
    const std::string_view word = first_word(raw.substr(1));
    const std::string_view rest = after_first_word(raw.substr(1));
    if (word == "pages") {
      declare_pages(rest);
    } else if (word == "page") {
      start_page(rest);
    } else {
      refuse(line_number_,
             concat("unknown directive '@", word,
                    "'; use @pages or @page (write \\@ for a text line starting with @)"));
    }
  }

  void declare_pages(std::string_view rest) {
    if (declared_line_ != 0) {
      refuse(line_number_, concat("@pages is already given on line ", declared_line_));
      return;
    }
    // An open page is not in pages yet, so in_page_ is needed to notice a first page still being
    // collected.
    if (!source_.pages.empty() || in_page_) {
      refuse(line_number_, "@pages must come before the first page");
      return;
    }
    const auto count = parse_count(rest);
    if (!count) {
      refuse(line_number_, "malformed line: expected '@pages N' with N a positive number");
      return;
    }
    source_.declared_pages = *count;
    declared_line_ = line_number_;
  }

  void start_page(std::string_view rest) {
    // Closing first puts the previous page in the list, so its size plus one is the number due:
    // with two pages stored, page 3 is expected.
    close_page();
    const std::string_view number_text = first_word(rest);
    const std::string_view title = after_first_word(rest);
    const auto number = parse_count(number_text);
    const int expected = static_cast<int>(source_.pages.size()) + 1;
    // Text after a refused marker still belongs to some page; collect it
    // under the expected number so one mistake gives one report.
    in_page_ = true;
    page_ = HelpPage{expected, std::string(title), line_number_, {}, {}};
    if (!number) {
      refuse(line_number_, "malformed line: expected '@page K Title' with K a positive number");
    } else if (*number != expected) {
      refuse(line_number_, concat("page ", *number, " is out of order; expected page ", expected));
    }
    if (declared_line_ == 0) {
      refuse(line_number_, "@pages must come before the first page");
    } else if (expected > source_.declared_pages) {
      refuse(line_number_, concat("page ", expected, " is more than the ", source_.declared_pages,
                                  " pages declared on line ", declared_line_));
    }
  }

  void text_line(std::string_view raw) {
    std::string_view line = trim_right(raw);
    if (!in_page_) {
      if (!line.empty()) refuse(line_number_, "text before the first @page line");
      return;
    }
    // The escape is taken off before the length is measured, so this backslash does not count
    // towards the limit. Other backslashes stay as text.
    if (line.size() >= 2 && line[0] == '\\' && (line[1] == '#' || line[1] == '@')) {
      line.remove_prefix(1);
    }
    if (const std::size_t bad = first_unprintable(line); bad != std::string_view::npos) {
      refuse(line_number_, concat("character ", bad + 1,
                                  " is not printable ASCII (tabs and accents cannot be shown)"));
      return;
    }
    if (line.size() > kHelpLineLength) {
      refuse(line_number_, concat("line is ", line.size(), " characters long; at most ",
                                  kHelpLineLength, " fit"));
      return;
    }
    page_.lines.emplace_back(line);
    page_.line_numbers.push_back(line_number_);
  }

  void close_page() {
    if (!in_page_) return;
    in_page_ = false;
    while (!page_.lines.empty() && page_.lines.back().empty()) {
      page_.lines.pop_back();
      page_.line_numbers.pop_back();
    }
    // Trailing blanks are gone by now, so they cannot push a page over the limit. Counting from 0,
    // the entry at kHelpLinesPerPage is the first line that does not fit.
    if (page_.lines.size() > kHelpLinesPerPage) {
      refuse(page_.line_numbers[kHelpLinesPerPage],
             concat("page ", page_.number, " has ", page_.lines.size(), " lines; at most ",
                    kHelpLinesPerPage, " fit"));
    }
    // The first line is shown under the menu as the item's one-line help.
    if (page_.lines.empty() || page_.lines.front().empty()) {
      refuse(page_.line,
             concat("page ", page_.number, " must start with its one-line help, not a blank line"));
    }
    // A page with mistakes is stored too, so the numbering of later pages stays in step.
    source_.pages.push_back(std::move(page_));
  }

  HelpSource source_;
  HelpPage page_;
  bool in_page_ = false;
  int line_number_ = 0;
  int declared_line_ = 0;
};

}  // namespace

HelpSource parse_help_source(std::string_view text, std::string file) {
  return HelpParser(std::move(file)).run(text);
}

HelpSource load_help_source(const std::filesystem::path& path) {
  return load_source<HelpSource>(path, parse_help_source);
}

std::string encode_help_records(std::span<const HelpPage> pages) {
  std::string bytes;
  bytes.reserve(pages.size() * kHelpLinesPerPage * kHelpRecordSize);
  for (const HelpPage& page : pages) {
    // Blank records fill up a short page, so a page's place follows from its number: at twenty
    // records a page, page 3 starts at record 40, counted from 0.
    for (std::size_t i = 0; i < kHelpLinesPerPage; ++i) {
      const records::HelpTextRecord record(i < page.lines.size() ? page.lines[i] : "");
      bytes.append(record.bytes().begin(), record.bytes().end());
    }
  }
  return bytes;
}

}  // namespace vocato::tools
