/*
 * Typesets a résumé into units of rows, without deciding which page they go on. The constructor
 * does all of it: it measures the dates to fix the columns, then puts the header, the sections and
 * the skills, and each of them ends in `add`, which appends to `units_`. The column widths must be
 * set before the first entry is put, as entries read them. Footers are made on request and not
 * stored, because the number of pages is known only after pagination.
 */
#include "output/pdf_resume_layout.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "common/duration_words.h"
#include "output/document_words.h"

namespace vocato::output::pdf {

namespace {

constexpr Rgb ink{0.10, 0.10, 0.10};
constexpr Rgb accent{0.12, 0.23, 0.39};
constexpr Rgb muted{0.30, 0.30, 0.30};
constexpr Rgb faint{0.45, 0.45, 0.45};

const TextStyle name_style{
    .size = 21, .bold = true, .color = accent, .letter_spacing = 0.6, .align = PANGO_ALIGN_CENTER};
const TextStyle contact_style{.size = 9.5, .color = muted, .align = PANGO_ALIGN_CENTER};
const TextStyle heading_style{.size = 11, .bold = true, .color = accent, .letter_spacing = 0.5};
const TextStyle subheading_style{.size = 10, .bold = true, .color = muted};
const TextStyle body_style{.size = 10, .color = ink};
const TextStyle title_style{.size = 10, .bold = true, .color = ink};
const TextStyle date_style{.size = 9.5, .color = muted, .align = PANGO_ALIGN_RIGHT};
const TextStyle footer_style{.size = 8.5, .color = faint, .align = PANGO_ALIGN_CENTER};

constexpr double dates_gap = 12;  // between the dates and the text
constexpr double bullet_indent = 14;
constexpr std::string_view contact_separator = "  ·  ";

// The widest date of the document's entries.
double widest_date(Typesetter& typesetter, const resume::Document& document) {
  // Measured in the style the dates are later set in, or the column would not match them. It stays
  // 0 when no entry has a date.
  double widest = 0;
  for (const resume::Section& section : document.sections) {
    for (const resume::Block& block : section.blocks) {
      if (const auto* entry = std::get_if<resume::Entry>(&block)) {
        const std::string when = period_words(entry->when);
        if (!when.empty()) widest = std::max(widest, typesetter.natural_width(when, date_style));
      }
    }
  }
  return widest;
}

}  // namespace

PageGeometry page_geometry(PaperSize paper) {
  PageGeometry page;
  if (paper == PaperSize::a4) {
    page.width = 595.276;
    page.height = 841.89;
  } else {
    page.width = 612;
    page.height = 792;
  }
  return page;
}

ResumeLayout::ResumeLayout(Typesetter& typesetter, const PageGeometry& page,
                           const resume::Document& document)
    : typesetter_(typesetter), page_(page) {
  // The dates' column is as wide as the widest date, within reason.
  dates_width_ = std::min(widest_date(typesetter, document), page.text_width() * 0.3);
  // With dates 100 wide, entry text starts at 54 + 100 + 12 = 166; with none there is no column
  // and it starts at the margin.
  text_left_ = page.side_margin + (dates_width_ > 0 ? dates_width_ + dates_gap : 0);
  header(document.header);
  for (const resume::Section& s : document.sections) section(s);
  skills(document.skills);
}

std::vector<Row> ResumeLayout::footer(int number, int count) {
  return typesetter_.rows("Page " + std::to_string(number) + " of " + std::to_string(count),
                          footer_style, page_.side_margin, page_.text_width());
}

// Units are paginated in the order they are added, so the order of calls is the reading order.
void ResumeLayout::add(std::vector<Row> rows, double space_before, bool keep_with_next) {
  units_.push_back({spaced(std::move(rows), space_before), keep_with_next});
}

// The name and the contact lines become one unit, so they stay on the same page.
void ResumeLayout::header(const resume::Header& header) {
  std::vector<Row> rows = typesetter_.rows(name_in_capitals(header.name), name_style,
                                           page_.side_margin, page_.text_width());
  // The contact details on as few lines as they fit on, never broken inside
  // one piece (a telephone number stays on one line).
  std::string line;
  // Does nothing on an empty line, so the last call is harmless when there are no contact details.
  const auto flush = [&] {
    if (line.empty()) return;
    std::vector<Row> more =
        spaced(typesetter_.rows(line, contact_style, page_.side_margin, page_.text_width()), 2);
    rows.insert(rows.end(), more.begin(), more.end());
    line.clear();
  };
  for (const std::string& piece : contact_pieces(header)) {
    const std::string longer =
        line.empty() ? piece : std::string(line).append(contact_separator).append(piece);
    // A piece too wide by itself still gets a line, because an empty line is never flushed. On
    // letter paper, 504 wide, three pieces of 200 give two on the first line and one on the
    // second.
    if (!line.empty() && typesetter_.natural_width(longer, contact_style) > page_.text_width()) {
      flush();
      line = piece;
    } else {
      line = longer;
    }
  }
  flush();
  add(std::move(rows), 0);
}

void ResumeLayout::heading(const std::string& text) {
  std::vector<Row> rows =
      typesetter_.rows(text, heading_style, page_.side_margin, page_.text_width());
  // The extra height keeps the rule, drawn at the row's lower edge, clear of the letters.
  rows.back().height += 2;
  rows.back().rule_below = RuleSpan{page_.side_margin, page_.text_width()};
  add(std::move(rows), 16, true);
}

void ResumeLayout::section(const resume::Section& section) {
  // A heading with no blocks would otherwise be kept with whatever unit came next.
  if (section.blocks.empty()) return;
  if (!section.heading.empty()) heading(heading_words(section));
  for (const resume::Block& block : section.blocks) {
    // Overload resolution picks the `put` for the block's type, so a new kind of block needs its
    // own overload to compile.
    std::visit([this](const auto& b) { put(b); }, block);
  }
}

void ResumeLayout::put(const resume::Paragraph& paragraph) {
  add(typesetter_.rows(utf8_of(paragraph.joined()), body_style, page_.side_margin,
                       page_.text_width()),
      5);
}

void ResumeLayout::put(const resume::Subheading& subheading) {
  add(typesetter_.rows(utf8_of(subheading.text), subheading_style, page_.side_margin,
                       page_.text_width()),
      9, true);
}

void ResumeLayout::bullet(const std::string& text) {
  // The text's width gives up the same 3 and the indent, so its right edge stays on the margin: on
  // letter, 54 + 3 + 14 + 487 = 558 = 612 - 54.
  const double left = page_.side_margin + 3;
  add(beside(typesetter_.rows("•", body_style, left, 0),
             typesetter_.rows(text, body_style, left + bullet_indent,
                              page_.text_width() - 3 - bullet_indent)),
      4);
}

void ResumeLayout::put(const resume::Bullet& b) {
  bullet(utf8_of(b.text.joined()));
}

// The text rows are gathered in one list and set beside the dates as a single unit, so an entry
// that fits on a page is not split.
void ResumeLayout::put(const resume::Entry& entry) {
  const EntryWords words = entry_words(entry);
  // From the entry's left edge to the right margin: 612 - 54 - 166 = 392 on letter with dates 100
  // wide.
  const double text_width = page_.width - page_.side_margin - text_left_;
  std::vector<Row> text;
  const auto append = [&](std::vector<Row> rows, double space) {
    rows = spaced(std::move(rows), space);
    text.insert(text.end(), rows.begin(), rows.end());
  };
  if (!words.title.empty())
    append(typesetter_.rows(words.title, title_style, text_left_, text_width), 0);
  for (const std::string& line : words.lines) {
    append(typesetter_.rows(line, body_style, text_left_, text_width), 0);
  }
  for (const std::string& paragraph : words.paragraphs) {
    append(typesetter_.rows(paragraph, body_style, text_left_, text_width), 2.5);
  }
  // An entry without title and lines starts with a paragraph, whose 2.5 would push it below its
  // date; the space above the entry comes from `add`.
  if (!text.empty()) text.front().space_before = 0;
  std::vector<Row> dates;
  // An entry without dates still starts at `text_left_`, so it lines up with the others.
  if (!words.when.empty()) {
    dates = typesetter_.rows(words.when, date_style, page_.side_margin, dates_width_);
  }
  // Entries with no more than a title and dates sit closer together, as in a list.
  const bool simple = words.lines.empty() && words.paragraphs.empty();
  add(beside(std::move(dates), text), simple ? 3 : 8);
}

void ResumeLayout::skills(const std::vector<resume::Skill>& skills) {
  if (skills.empty()) return;
  heading("SKILLS");
  for (const resume::Skill& skill : skills) {
    bullet(utf8_of(skill.name) + " (" + months_in_words(skill.months) + ")");
  }
}

}  // namespace vocato::output::pdf
