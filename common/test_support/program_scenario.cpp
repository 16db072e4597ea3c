/*
 * Chains stub programs around the ones under test and reports how the run ended. Each stub is a
 * lambda holding this, so the scenario has to stay alive and in place while its registry is used.
 */
#include "common/test_support/program_scenario.h"

#include "common/run_control.h"
#include "platform/headless/scripted_keys.h"

namespace vocato::testing {

SessionBlock person_chosen_session() {
  SessionBlock session;
  session.data_drive = "A";
  session.skill_drive = "A";
  session.display_type = display::colour;
  session.file_name = "LEE";
  session.person_name = "Ann Lee ";
  return session;
}

void ProgramScenario::add_start(std::string_view name, std::string next) {
  programs_.add(name,
                [this, next = std::move(next)](SessionBlock& session, SystemContext&) {
                  // start_session is read when the stub runs, so a test may still change it after
                  // add_start.
                  session = start_session;
                  throw HandOver{next};
                });
}

void ProgramScenario::add_recorder(const std::string& name) {
  programs_.add(name, [this, name](SessionBlock& session, SystemContext&) {
    received_[name] = session;
    recorded_program_ = name;
  });
}

RunOutcome ProgramScenario::run(std::string_view first, std::string_view keys,
                                platform::KeySource* keys_override) {
  // Results of an earlier run go first, so received() can't answer with a stale block.
  received_.clear();
  recorded_program_.clear();
  machine_.type(keys);
  platform::Platform platform = machine_.platform();
  // Only the key source can differ; everything else stays the machine's.
  platform::Platform used{platform.screen, keys_override ? *keys_override : platform.keys,
                          platform.drives, platform.printer,
                          platform.clock,  platform.export_settings};
  SystemContext system{used, programs_};
  RunOutcome outcome;
  try {
    outcome.status = run_system(system, first);
  } catch (const platform::KeysExhausted&) {
    // status keeps its -1 here, since run_system threw before returning one.
    outcome.keys_ran_out = true;
  }
  return outcome;
}

std::optional<SessionBlock> ProgramScenario::received(std::string_view name) const {
  const auto found = received_.find(name);
  if (found == received_.end()) return std::nullopt;
  return found->second;
}

}  // namespace vocato::testing
