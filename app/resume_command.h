#pragma once

#include "app/command_line.h"

namespace vocato::app {

// Runs `vocato resume` on the home the command line names, holding its
// lock: one person's résumé to --out, or with --all every person's into
// --out-dir. Gives the exit status: 0 done, 1 a disk error or damaged person
// files (with --all: any person not composed), 2 bad input (an unknown
// person, drive or skill, a refused job ad, a home in use).
int run_resume(const CommandLine& line);

}  // namespace vocato::app
