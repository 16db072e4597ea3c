#pragma once

#include "app/command_line.h"

namespace vocato::app {

// Runs `vocato export` or `vocato import` on the home the command line
// names, holding its lock. Gives the exit status: 0 done, 1 a disk error
// (or forms that are missing or damaged, or an export of damaged person
// files, each named on standard error), 2 bad input (a refused document,
// a person that does not exist or exists already, a home in use).
int run_interchange(const CommandLine& line);

}  // namespace vocato::app
