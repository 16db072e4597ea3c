#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/program.h"
#include "common/session_block.h"
#include "common/test_support/program_harness.h"
#include "platform/keys.h"

namespace vocato::testing {

// How a scripted run of programs ended.
struct RunOutcome {
  bool keys_ran_out = false;  // a program was still waiting for a key
  int status = -1;            // the exit status when the run ended
};

// The session block as the person selection hands it on to the main menu:
// data and skill drive A, a colour display, the person "Ann Lee " filed as LEE.
SessionBlock person_chosen_session();

// A run of the system on a test machine: the programs under test beside
// stubs that stand for the rest. The start stub puts `start_session` in
// place and hands over, as the program before would; a recording stub keeps
// the session block it received and ends the run.
class ProgramScenario {
 public:
  explicit ProgramScenario(Machine& machine) : machine_(machine) {}
  ProgramScenario(const ProgramScenario&) = delete;
  ProgramScenario& operator=(const ProgramScenario&) = delete;

  void add(std::string_view name, ProgramEntry entry) { programs_.add(name, std::move(entry)); }
  void add_start(std::string_view name, std::string next);
  void add_recorder(const std::string& name);

  // Types `keys` and runs the programs from `first`; the keys come through
  // `keys_override` instead of the machine's own when one is given.
  RunOutcome run(std::string_view first, std::string_view keys = "",
                 platform::KeySource* keys_override = nullptr);

  // The session block recorder `name` received in the last run, if it ran.
  std::optional<SessionBlock> received(std::string_view name) const;
  // The recorder that ran in the last run; empty when none did.
  const std::string& recorded_program() const { return recorded_program_; }

  // What the start stub hands on.
  SessionBlock start_session;

 private:
  Machine& machine_;
  ProgramRegistry programs_;
  std::map<std::string, SessionBlock, std::less<>> received_;
  std::string recorded_program_;
};

}  // namespace vocato::testing
