/*
 * Builds résumé records in memory for the output tests; the other builders get their records from
 * line(), which adds the margin, and join() strings the pieces together in order.
 */
#include "output/test_support/output_fixture.h"

namespace vocato::output::test {

records::ResumeLine line(char flag, std::string_view text, int block_lines) {
  records::ResumeLine resume_line(static_cast<std::uint8_t>(flag), "     " + std::string(text));
  resume_line.set_block_lines(static_cast<std::int16_t>(block_lines));
  return resume_line;
}

ResumeLines header_lines() {
  // With the margin of 5, the 30 blanks put the name after 35. The fourth line holds the margin
  // alone.
  return {line('\f', std::string(30, ' ') + "LEE B. EXAMPLE"),
          line('\f', std::string(30, ' ') + "12 HARBOUR ROAD"),
          line('\f', std::string(24, ' ') + "SPRINGFIELD, IL 62701-1234"), line('\f', "")};
}

ResumeLines numbered_lines(int count, int from) {
  ResumeLines lines;
  for (int i = from; i < from + count; ++i) lines.push_back(line(' ', "line " + std::to_string(i)));
  return lines;
}

ResumeLines join(std::initializer_list<ResumeLines> parts) {
  ResumeLines all;
  for (const ResumeLines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace vocato::output::test
