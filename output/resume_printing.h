#pragma once

#include "common/printing.h"
#include "common/toolkit.h"
#include "output/resume_lines.h"

namespace vocato::output {

// A printed page holds this many lines before the next one starts.
inline constexpr int printed_page_lines = 56;

// The lines of the block that starts after record `r` (from 1) and must stay
// with it on one printed page: a heading after it, a blank or flagged line,
// then the lines up to the next blank or flagged one, and the blank lines
// that one asks for.
int keep_together_lines(const ResumeLines& lines, long r);

// Prints the résumé: the name line and the header on the first page, then
// the body in pages of 56 lines, each later page headed by its number and
// the name line; a block is never split from its heading. On continuous
// paper a form feed separates the pages, else the user puts in each sheet.
void print_resume(GuardedPrinter& printer, Toolkit& toolkit, const ResumeLines& lines,
                  bool continuous_paper);

}  // namespace vocato::output
