/*
 * Builds the registry that ties a program's name to the function that runs it, and returns it by
 * value, so each call makes a fresh one. A program must be added here to be in the registry this
 * returns.
 */
#include "app/program_table.h"

#include "common/program_names.h"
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
  programs.add(program_names::setup, setup::run_cvsetup);
  programs.add(program_names::pick, pick::run_cvpick);
  programs.add(program_names::hub, hub::run_cvhub);
  programs.add(program_names::compose, compose::run_cvbuild);
  programs.add(program_names::output, output::run_cvoutput);
  programs.add(program_names::skills, skills::run_cvskills);
  programs.add(program_names::guide, guide::run_cvguide);
  programs.add(program_names::entry, entry::run_cventry);
  return programs;
}

}  // namespace vocato::app
