#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "output/resume_lines.h"

namespace vocato::output::test {

// A résumé line as CVBUILD writes it: the flag, the text after the margin of
// five blanks, and for a heading its block_lines.
records::ResumeLine line(char flag, std::string_view text, int block_lines = 0);
inline records::ResumeLine blank() {
  return line(' ', "");
}
// The header CVBUILD writes: the centred name and three more lines.
ResumeLines header_lines();
// `count` ordinary lines "line 1", "line 2" ...
ResumeLines numbered_lines(int count, int from = 1);
// The parts one after the other.
ResumeLines join(std::initializer_list<ResumeLines> parts);

}  // namespace vocato::output::test
