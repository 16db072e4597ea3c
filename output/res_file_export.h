#pragma once

#include "common/program.h"
#include "output/resume_lines.h"

namespace vocato::output {

// The question on leaving: Y asks for a file name of up to 8 characters and
// writes, all under that name on the data drive and in one commit, NAME.RES
// from `lines` and each other kind vocato.conf's export setting names from
// the session's composed résumé. When one of the files exists the user is
// asked whether to replace it; N asks for another name. A name that is empty
// or that the file layer refuses is asked for again. The closing screen
// names the files and their directory.
void offer_export(ProgramContext& ctx, const ResumeLines& lines);

}  // namespace vocato::output
