/*
 * Prepares a scenario's start session with drives, display, file and person, then registers the
 * real CVBUILD behind START, with recorders in the places it can hand over to.
 */
#include "compose/test_support/cvbuild_scenario.h"

#include "compose/cvbuild.h"

namespace vocato::compose::test {

void start_at_cvbuild(vocato::testing::ProgramScenario& scenario, const std::string& person_name) {
  SessionBlock& session = scenario.start_session;
  session.data_drive = "A";
  session.skill_drive = "A";
  session.display_type = 2;
  session.file_name = "LEE";
  session.person_name = person_name;
  session.menu_reached = 1;
  scenario.add_start("START", "CVBUILD");
  scenario.add("CVBUILD", run_cvbuild);
  scenario.add_recorder("CVHUB");
  scenario.add_recorder("CVOUTPUT");
}

}  // namespace vocato::compose::test
