#pragma once

#include "common/program.h"

namespace vocato::guide {

// Prints the 17 pages of the sample person after the ready-printer prompt
// ("Q" or "q" prints nothing). Each line goes to its row, counted on from
// the last printed row, which carries over from one page to the next. On
// single sheets the printing stops after each page until a key ("X" ends it).
// Then the prompt row says where the pages went.
void print_sample(ProgramContext& ctx);

}  // namespace vocato::guide
