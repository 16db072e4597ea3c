#include "app/program_table.h"

#include "compose/cvbuild.h"
#include "entry/cventry.h"
#include "guide/cvguide.h"
#include "hub/cvhub.h"
#include "output/cvoutput.h"
#include "pick/cvpick.h"
#include "setup/cvsetup.h"
#include "skills/cvskills.h"

namespace vocato::app {

ProgramRegistry system_programs() {
  ProgramRegistry programs;
  programs.add("CVSETUP", setup::run_cvsetup);
  programs.add("CVPICK", pick::run_cvpick);
  programs.add("CVHUB", hub::run_cvhub);
  programs.add("CVBUILD", compose::run_cvbuild);
  programs.add("CVOUTPUT", output::run_cvoutput);
  programs.add("CVSKILLS", skills::run_cvskills);
  programs.add("CVGUIDE", guide::run_cvguide);
  programs.add("CVENTRY", entry::run_cventry);
  return programs;
}

}  // namespace vocato::app
