#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/resume_line.h"

namespace vocato::compose {

// How write_paragraph lays a text out: a centred header line, a section
// heading, or a paragraph with an indent whose lines all carry one flag.
struct Layout {
  enum class Kind { centred, heading, spaced, paragraph };
  Kind kind = Kind::paragraph;
  int indent = 0;
  std::uint8_t flag = records::line_flag::ordinary;
};

// The columns of a résumé line after its 5 blanks of margin.
inline constexpr int resume_text_columns = 75;

// One header line, centred in the resume_text_columns after the margin.
inline constexpr Layout centred_line{Layout::Kind::centred, 0, records::line_flag::header};
// Two blank lines, then the heading; the paragraphs after it keep its block_lines.
inline constexpr Layout heading_line{Layout::Kind::heading, 0, records::line_flag::heading};
// One blank line, then a paragraph indented 5.
inline constexpr Layout spaced_paragraph{Layout::Kind::spaced, 5, records::line_flag::ordinary};
constexpr Layout indented_paragraph(int indent) {
  return {Layout::Kind::paragraph, indent, records::line_flag::ordinary};
}
// A paragraph whose every line is to be preceded by one blank line.
constexpr Layout blank_before_paragraph(int indent) {
  return {Layout::Kind::paragraph, indent, records::line_flag::one_blank_before};
}
inline constexpr Layout entry_paragraph = blank_before_paragraph(5);
inline constexpr Layout subheading_line = blank_before_paragraph(2);

// The lines of a paragraph, each the indent's blanks and one piece of the
// text: a piece is the rest when it fits in 70 - indent columns, else the
// text up to the last break character (: ; , . ? ! - / \ or blank) within
// that width, else half the rest but never more than the width. One blank
// that begins a piece is dropped. An empty text gives one empty line.
std::vector<std::string> paragraph_lines(std::string_view text, int indent);

// Where the résumé's lines go: RESTEXT.DAT, or memory in tests.
class ResumeLineSink {
 public:
  virtual ~ResumeLineSink() = default;
  // Writes record `number` (from 1). New lines come in order without gaps;
  // a heading's record is written again when its block_lines change.
  virtual void put(long number, const records::ResumeLine& line) = 0;
};

// Lays out texts as résumé lines: 5 blanks of margin, the indent, the text.
class ResumeWriter {
 public:
  explicit ResumeWriter(ResumeLineSink& sink) : sink_(sink) {}

  void write_paragraph(std::string_view text, Layout layout);

  // The last line composed (indent included, margin excluded), also while
  // writing is off.
  const std::string& last_line() const { return last_line_; }
  // Off: lines are composed but nothing reaches the sink.
  void set_writing_enabled(bool on) { writing_enabled_ = on; }
  bool writing_enabled() const { return writing_enabled_; }
  long lines_written() const { return counter_; }

 private:
  void write_line(std::uint8_t flag, const std::string& line);

  ResumeLineSink& sink_;
  long counter_ = 0;
  long current_heading_ = 0;
  records::ResumeLine heading_;  // the record at current_heading_
  bool writing_enabled_ = true;
  std::string last_line_;
};

}  // namespace vocato::compose
