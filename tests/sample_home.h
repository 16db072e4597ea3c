#pragma once

#include <string>

#include "platform/test_support/scratch_directory.h"
#include "vocato_process.h"

namespace vocato::testing {

// A home in `scratch` whose drive A holds the sample person LEE: a first
// run files "Lee B. Example" as LEE, then the sample's files are written
// over the new person's byte by byte, and `settings` (lines, each ended by a
// line feed) is appended to vocato.conf, where a later line overrides an
// earlier one. Returns the first run's result; nothing follows a failed run.
ProcessResult make_sample_home(const ScratchDirectory& scratch, const std::string& settings = "");

}  // namespace vocato::testing
