#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "output/resume_lines.h"
#include "platform/drives.h"

namespace vocato::output {

// The résumé's lines as a word processor gets them: each one 80 characters,
// letters outside ASCII in UTF-8; a digit flag's blank lines become real
// empty lines, header lines and headings ordinary ones.
std::vector<std::string> export_lines(const ResumeLines& lines);

// Writes `lines`, each followed by CR and LF, as the whole file `name`
// ("B:SMITH.RES") in one commit of the drive layer: a full disk or a crash
// leaves the old file whole, never half of the new one. Failures throw
// PlatformError, a name the file layer refuses as 64.
void replace_text_file(platform::Drives& drives, std::string_view name,
                       const std::vector<std::string>& lines);

}  // namespace vocato::output
