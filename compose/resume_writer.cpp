/*
 * Breaks texts into résumé lines and passes them to a sink as numbered records. write_paragraph
 * applies the layout, paragraph_lines wraps and write_line numbers and sends. The latest heading
 * is kept in memory so that its record can be put again with a new line count.
 */
#include "compose/resume_writer.h"

#include <algorithm>

namespace vocato::compose {

namespace {

constexpr int paragraph_columns = 70;
const std::string margin(5, ' ');
constexpr std::string_view break_characters = ":;,.?!-/\\ ";

}  // namespace

std::vector<std::string> paragraph_lines(std::string_view text, int indent) {
  // The width is at least 1, so each round takes at least one character and the loop ends. An
  // indent of 5 leaves 65 columns.
  const auto width = static_cast<std::size_t>(std::max(1, paragraph_columns - indent));
  const std::string indent_blanks(static_cast<std::size_t>(std::max(0, indent)), ' ');
  std::vector<std::string> lines;
  std::string_view rest = text;
  do {
    std::string_view piece = rest;
    if (rest.size() > width) {
      // The break character stays at the end of its line. Without one, 100 characters at indent 5
      // are cut at 50, and 200 at 65.
      const auto last_break = rest.substr(0, width).find_last_of(break_characters);
      piece = last_break != std::string_view::npos
                  ? rest.substr(0, last_break + 1)
                  : rest.substr(0, std::min(rest.size() / 2, width));
    }
    rest.remove_prefix(piece.size());
    if (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    lines.push_back(indent_blanks + std::string(piece));
  } while (!rest.empty());
  return lines;
}

void ResumeWriter::write_line(std::uint8_t flag, const std::string& line) {
  // Remembered before the check, so last_line() also works while writing is off.
  last_line_ = line;
  if (!writing_enabled_) return;
  ++counter_;
  sink_.put(counter_, records::ResumeLine(flag, margin + line));
}

void ResumeWriter::write_paragraph(std::string_view text, Layout layout) {
  const std::string blanks(resume_text_columns, ' ');
  switch (layout.kind) {
    case Layout::Kind::centred: {
      const auto length = static_cast<int>(text.size());
      // A text of 20 characters gets 27 blanks; one of 75 or more gets none and is not wrapped.
      const auto pad = static_cast<std::size_t>(std::max(0, (resume_text_columns - length) / 2));
      write_line(layout.flag, std::string(pad, ' ') + std::string(text));
      return;
    }
    case Layout::Kind::heading:
      write_line(records::line_flag::ordinary, blanks);
      write_line(records::line_flag::ordinary, blanks);
      write_line(layout.flag, std::string(text));
      // counter_ is the heading's own record number only if write_line has just counted it.
      if (writing_enabled_) {
        current_heading_ = counter_;
        heading_ = records::ResumeLine(layout.flag, margin + std::string(text));
      }
      return;
    case Layout::Kind::spaced:
      write_line(records::line_flag::ordinary, blanks);
      break;
    case Layout::Kind::paragraph:
      break;
  }
  const std::vector<std::string> lines = paragraph_lines(text, layout.indent);
  for (const std::string& line : lines) write_line(layout.flag, line);
  // Each paragraph replaces the count and does not add to it; the blank line of a spaced paragraph
  // is not included.
  if (writing_enabled_ && current_heading_ != 0) {
    // 32767 is the largest std::int16_t, so the cast cannot change the value.
    const auto block_lines = static_cast<std::int16_t>(std::min<std::size_t>(lines.size(), 32767));
    // Rewritten only when it changes: the file ends the same, with fewer writes.
    if (heading_.block_lines() != block_lines) {
      heading_.set_block_lines(block_lines);
      sink_.put(current_heading_, heading_);
    }
  }
}

}  // namespace vocato::compose
