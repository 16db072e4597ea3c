#pragma once

#include <string>

#include "common/test_support/program_scenario.h"

namespace vocato::compose::test {

// Sets `scenario` to run CVBUILD from its start for the person filed as LEE
// on drive A (data and skills), named `person_name`, on a colour display:
// START hands over to CVBUILD, and recorders stand for CVHUB and CVOUTPUT.
void start_at_cvbuild(vocato::testing::ProgramScenario& scenario, const std::string& person_name);

}  // namespace vocato::compose::test
