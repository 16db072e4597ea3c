#pragma once

#include "common/resume_document.h"

namespace vocato::output::test {

// A small résumé with every kind of block: a name with an accented letter
// (PC text), e-mail and web address, an objective of two typed lines, a
// sub-heading, entries with and without periods, running text holding
// characters that are markup in Markdown and HTML, accomplishments, a
// reference, and two skills.
resume::Document sample_document();

}  // namespace vocato::output::test
