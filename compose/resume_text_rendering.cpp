/*
 * Turns a résumé document into paragraph calls on a ResumeWriter: the text and layout are chosen
 * here, while wrapping, margin and record numbers are the writer's work. The header goes first,
 * then each section through its own SectionLines, which writes the heading and visits the blocks
 * in order, with one put() overload for each block type. The same path, run into a sink that keeps
 * nothing, yields the last line of a section.
 */
#include "compose/resume_text_rendering.h"

#include <string_view>
#include <variant>

#include "common/text.h"
#include "compose/resume_texts.h"
#include "records/history_fields.h"

namespace vocato::compose {

namespace {

using resume::Entry;
using resume::EntryKind;
using resume::SectionKind;

// The year in four digits, or four blanks when there is none.
std::string year_of(const resume::Date& date) {
  return date.empty() ? std::string(4, ' ') : std::to_string(date.year);
}

// "1998-2003", "2019-Present".
std::string period_text(const resume::Period& when) {
  // An ongoing period ignores its end date; otherwise an empty end date leaves four blanks after
  // the hyphen.
  return year_of(when.from) + "-" + (when.ongoing ? std::string("Present") : year_of(when.to));
}

// An index past the end gives an empty string, so an entry with fewer parts still gets its line.
std::string part(const Entry& entry, std::size_t index) {
  return index < entry.parts.size() ? entry.parts[index] : std::string();
}

std::string detail(const Entry& entry, std::size_t index) {
  return index < entry.details.size() ? entry.details[index] : std::string();
}

// Writes one section. It holds references only, so the writer and the section must outlive it, and
// its two first_ flags are never reset, so an object serves a single write().
class SectionLines {
 public:
  SectionLines(ResumeWriter& writer, const resume::Section& section)
      : writer_(writer), section_(section) {}

  void write() {
    // Without a heading the writer's current heading stays the earlier one, and this section's
    // paragraphs then set that heading's block_lines.
    if (!section_.heading.empty()) writer_.write_paragraph(section_.heading + ":", heading_line);
    for (const resume::Block& block : section_.blocks) {
      std::visit([this](const auto& b) { put(b); }, block);
    }
  }

 private:
  void put(const resume::Paragraph& paragraph) {
    if (section_.kind == SectionKind::objective) {
      // Only the first objective piece of the section asks for a blank line before it; the flag is
      // a member so that this holds across several paragraphs.
      for (const std::string& piece : paragraph.pieces) {
        writer_.write_paragraph(piece, first_block_ ? entry_paragraph : indented_paragraph(5));
        first_block_ = false;
      }
      return;
    }
    // The summary's sentence and the offer of references.
    for (const std::string& piece : paragraph.pieces) {
      writer_.write_paragraph(piece, spaced_paragraph);
    }
  }

  void put(const resume::Subheading& subheading) {
    // Subheadings are indented 10 in the experience section and 2 elsewhere; both ask for a blank
    // line before them.
    const Layout layout =
        section_.kind == SectionKind::experience ? blank_before_paragraph(10) : subheading_line;
    writer_.write_paragraph(subheading.text + ":", layout);
  }

  void put(const resume::Bullet& bullet) {
    const auto& pieces = bullet.text.pieces;
    // front() below needs at least one piece.
    if (pieces.empty()) return;
    // The indent of 5, the star and four blanks put the first piece behind 10 columns. If it
    // wraps, its further lines go back to 5, while the later pieces are indented 11.
    writer_.write_paragraph("*    " + pieces.front(), indented_paragraph(5));
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      writer_.write_paragraph(pieces[i], indented_paragraph(11));
    }
  }

  void put(const Entry& entry) {
    switch (entry.kind) {
      case EntryKind::degree: {
        namespace phs = records::fields::post_high_school;
        // Padding to the stored field widths lines up the columns from one degree to the next; a
        // missing year still takes its four columns. The last part needs no padding.
        writer_.write_paragraph(
            year_of(entry.when.from) + "  " +
                padded(part(entry, 0), static_cast<std::size_t>(phs::degree.width)) + "  " +
                padded(part(entry, 1), static_cast<std::size_t>(phs::school.width)) + "  " +
                part(entry, 2),
            first_degree_ ? entry_paragraph : indented_paragraph(5));
        first_degree_ = false;
        return;
      }
      case EntryKind::high_school:
        if (entry.title.empty()) {
          // An empty title still takes one line, because an empty text is written as one line of
          // indent.
          writer_.write_paragraph("", indented_paragraph(5));
        } else if (entry.when.is_period()) {
          writer_.write_paragraph(entry.title + ": " + period_text(entry.when),
                                  indented_paragraph(5));
        } else {
          writer_.write_paragraph(year_of(entry.when.from) + "      " + entry.title,
                                  indented_paragraph(5));
        }
        return;
      case EntryKind::dated_item:
        // Four columns of year and eight blanks start the title 12 columns after the indent,
        // against 10 for a high school with a single year.
        writer_.write_paragraph(year_of(entry.when.from) + std::string(8, ' ') + entry.title,
                                indented_paragraph(5));
        return;
      case EntryKind::position:
        // An untitled position gives only its paragraphs; its details are left out along with the
        // title line.
        if (entry.titled) {
          writer_.write_paragraph(period_text(entry.when) + ": " + entry.title, entry_paragraph);
          for (const std::string& line : entry.details) {
            writer_.write_paragraph(line, indented_paragraph(10));
          }
        }
        put_paragraphs(entry, indented_paragraph(10));
        return;
      case EntryKind::concurrent_position:
        writer_.write_paragraph(period_text(entry.when) + ": " + entry.title,
                                blank_before_paragraph(10));
        // Only the first detail is shown, and a missing one still takes a line.
        writer_.write_paragraph(detail(entry, 0), indented_paragraph(20));
        put_paragraphs(entry, indented_paragraph(20));
        return;
      case EntryKind::additional_position:
        // Title and first detail form one paragraph, so when it wraps, each of its lines carries
        // the flag for a blank line before it.
        writer_.write_paragraph(
            period_text(entry.when) + ": " + entry.title + ", " + detail(entry, 0),
            entry_paragraph);
        put_paragraphs(entry, indented_paragraph(10));
        return;
      case EntryKind::listed_item:
        writer_.write_paragraph(year_of(entry.when.from) + ": " + entry.title, entry_paragraph);
        for (const std::string& line : entry.details) {
          writer_.write_paragraph(line, indented_paragraph(11));
        }
        return;
      case EntryKind::reference:
        if (entry.titled) writer_.write_paragraph(entry.title, entry_paragraph);
        for (const std::string& line : entry.details) {
          writer_.write_paragraph(line, indented_paragraph(11));
        }
        return;
    }
  }

  // Each piece is wrapped as a paragraph of its own, so a new piece never continues on the line of
  // the one before.
  void put_paragraphs(const Entry& entry, Layout layout) {
    for (const resume::Paragraph& paragraph : entry.paragraphs) {
      for (const std::string& piece : paragraph.pieces) writer_.write_paragraph(piece, layout);
    }
  }

  ResumeWriter& writer_;
  const resume::Section& section_;
  bool first_block_ = true;
  bool first_degree_ = true;
};

}  // namespace

// The name, street, city and phone lines are written even when their fields are empty, so the
// addresses always begin on the fifth header line.
void render_resume_header(const resume::Header& header, ResumeWriter& writer) {
  writer.write_paragraph(upper_cased(header.name), centred_line);
  writer.write_paragraph(upper_cased(header.street), centred_line);
  writer.write_paragraph(upper_cased(header.city) + ", " + upper_cased(padded(header.state, 2)) +
                             " " + header.postal_code,
                         centred_line);
  // Two blanks part one phone from the next, and trimming removes the pair after the last so that
  // it does not shift the centring.
  std::string phones;
  for (const resume::Phone& phone : header.phones)
    phones += phone.label + ": " + phone.number + "  ";
  writer.write_paragraph(trimmed(phones), centred_line);
  // The e-mail and web addresses share a line when they fit on one, and a
  // line without either is not written.
  const std::string both = header.email + "  " + header.web;
  // The two separating blanks count too: 40 and 33 characters make exactly 75 and share a line,
  // while one more character puts each address on its own.
  if (!header.email.empty() && !header.web.empty() &&
      static_cast<int>(both.size()) <= resume_text_columns) {
    writer.write_paragraph(both, centred_line);
    return;
  }
  for (const std::string* address : {&header.email, &header.web}) {
    if (!address->empty()) writer.write_paragraph(*address, centred_line);
  }
}

namespace {

// Keeps nothing: the lines are only composed.
class NoLines : public ResumeLineSink {
 public:
  void put(long, const records::ResumeLine&) override {}
};

}  // namespace

void render_resume_section(const resume::Section& section, ResumeWriter& writer) {
  SectionLines(writer, section).write();
}

void render_resume_text(const resume::Document& document, ResumeWriter& writer) {
  render_resume_header(document.header, writer);
  for (const resume::Section& section : document.sections) render_resume_section(section, writer);
}

// A separate writer keeps the line numbers and current heading of the real résumé untouched. A
// section with neither heading nor blocks gives an empty string.
std::string last_resume_text_line(const resume::Section& section) {
  NoLines none;
  ResumeWriter writer(none);
  SectionLines(writer, section).write();
  return writer.last_line();
}

}  // namespace vocato::compose
