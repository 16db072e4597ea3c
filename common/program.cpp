/*
 * Runs programs by name, one after another, until one ends the run. A program can leave by
 * exception: hand_over throws HandOver and the two end_run methods throw RunEnded, and run_system
 * catches both, sends any leftover print job and then loops or returns. One session block lives
 * outside the loop and carries the state from program to program.
 */
#include "common/program.h"

#include "common/run_control.h"
#include "platform/platform_error.h"

namespace vocato {

const ProgramEntry* ProgramRegistry::find(std::string_view name) const {
  const auto found = entries_.find(name);
  return found == entries_.end() ? nullptr : &found->second;
}

namespace {

// Output a program printed and did not hand on itself goes to the printer
// when the program ends; the program is gone, so a failure cannot be asked about.
void send_leftover_print_job(platform::Printer& printer) {
  try {
    printer.end_job();
  } catch (const platform::PlatformError&) {
  }
}

}  // namespace

int run_system(SystemContext& system, std::string_view first) {
  SessionBlock session;
  std::string next(first);
  for (;;) {
    const ProgramEntry* entry = system.programs.find(next);
    if (entry == nullptr) return 1;
    try {
      (*entry)(session, system);
      send_leftover_print_job(system.platform.printer);
      return 0;
    } catch (const HandOver& hand_over) {
      send_leftover_print_job(system.platform.printer);
      next = hand_over.program;
    } catch (const RunEnded& ended) {
      send_leftover_print_job(system.platform.printer);
      return ended.status;
    }
  }
}

// The order matters: toolkit needs the derived scheme, the handler needs toolkit and guard needs
// the handler, and members are set up in the order the class declares them.
ProgramContext::ProgramContext(SessionBlock& session_block, SystemContext& system_context)
    : session(session_block),
      system(system_context),
      platform(system_context.platform),
      scheme(derive_colour_scheme(session_block.display_type)),
      toolkit(platform.screen, platform.keys, scheme),
      disk_error_handler(toolkit),
      guard(disk_error_handler) {
  platform.screen.set_display_mode(session.display_type == display::monochrome
                                       ? platform::DisplayMode::monochrome
                                       : platform::DisplayMode::colour);
}

void ProgramContext::hand_over(std::string_view program) {
  // The step gives false when the trap skips the error; after a retry it looks the name up again.
  // The throw of HandOver stays outside the step, so the trap does not see it.
  const bool found = guard.step([&] {
    if (system.programs.find(program) == nullptr) {
      throw platform::PlatformError(platform::error_number::file_not_found,
                                    "program not found: " + std::string(program));
    }
  });
  if (found) throw HandOver{std::string(program)};
}

void ProgramContext::delete_files(const std::vector<std::string>& names) {
  // Most of these files are missing at most calls: no exception for them.
  for (const std::string& name : names) {
    guard.step_finding_file([&] { return drives().remove_if_there(name); });
  }
}

void ProgramContext::end_run() {
  // Shows what is still buffered before the exception leaves the program.
  platform.screen.flush();
  throw RunEnded{0};
}

void ProgramContext::end_run_after_message() {
  toolkit.next_key();
  throw RunEnded{run_failed};
}

}  // namespace vocato
