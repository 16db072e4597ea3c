#pragma once

#include <string>
#include <string_view>

#include "output/resume_lines.h"
#include "platform/drives.h"

namespace vocato::output {

// The résumé as a text file for a word processor: every line 80
// characters, then CR and LF; a digit flag's blank lines become real empty
// lines, header lines and headings ordinary ones. Letters outside ASCII
// are written as UTF-8.
std::string export_text(const ResumeLines& lines);

// Writes `bytes` as the whole file `name` ("B:SMITH.RES"): a new file is
// written and flushed beside the old one and then renamed over it, so a full
// disk or a crash leaves the old file whole, never half of the new one.
// Failures throw PlatformError, a name the file layer refuses as 64.
void write_whole_file(platform::Drives& drives, std::string_view name, std::string_view bytes);

}  // namespace vocato::output
