#pragma once

#include <string>
#include <vector>

#include "common/error_guard.h"
#include "platform/record_file.h"
#include "records/resume_line.h"

namespace vocato::output {

// The composed résumé: the lines of RESTEXT.DAT, record 1 first.
using ResumeLines = std::vector<records::ResumeLine>;

// Reads every whole record of RESTEXT.DAT (a torn last record is left out).
ResumeLines read_resume_lines(ErrorGuard& guard, const platform::RecordFile& file);

// A line's text without its trailing blanks and NUL bytes.
std::string shown_text(const records::ResumeLine& line);
// The blank lines a digit flag "1".."9" asks for before its line; 0 for other flags.
int blank_lines_before(const records::ResumeLine& line);

}  // namespace vocato::output
