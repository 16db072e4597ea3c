#pragma once

#include "common/program.h"
#include "output/resume_lines.h"

namespace vocato::output {

// The question on leaving: Y asks for a file name of up to 8 characters
// and writes the résumé to it on the data drive with the extension .RES. A
// name that is empty or that the file layer refuses is asked for again.
void offer_export(ProgramContext& ctx, const ResumeLines& lines);

}  // namespace vocato::output
