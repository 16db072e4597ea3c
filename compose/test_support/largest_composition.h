#pragma once

#include <optional>

#include "common/program.h"
#include "common/resume_document.h"
#include "common/test_support/program_harness.h"
#include "compose/resume_builder.h"

namespace vocato::compose::test {

// The largest history the forms allow (207 records) of the person LEE on a
// test machine (virtual screen, drives in a temporary directory), composed
// in the standard format, for the benchmarks of composition and of the
// renderings of its résumé.
class LargestComposition {
 public:
  LargestComposition();

  // One composition: the person's files read through the index, the skills
  // tallied and ranked, every section written into the document, which
  // lives until the next composition.
  const resume::Document& compose();

  vocato::testing::Machine machine;
  SessionBlock session;
  ProgramContext& context() { return ctx_; }

 private:
  ProgramRegistry programs_;
  platform::Platform platform_;
  SystemContext system_;
  ProgramContext ctx_;
  std::optional<ResumeBuilder> builder_;
};

}  // namespace vocato::compose::test
