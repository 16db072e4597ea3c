#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/colour_scheme.h"
#include "common/disk_error_handler.h"
#include "common/error_guard.h"
#include "common/session_block.h"
#include "common/toolkit.h"
#include "platform/platform.h"

namespace vocato {

class ProgramRegistry;

// What the machine and the set of programs offer a running program.
struct SystemContext {
  platform::Platform& platform;
  const ProgramRegistry& programs;
};

// A program of the system: it runs from its beginning with the session
// block; it ends by throwing HandOver or RunEnded, or by returning, which
// ends the run like an ordinary return to the operating system.
using ProgramEntry = std::function<void(SessionBlock& session, SystemContext& system)>;

// The programs of this build, by name (common/program_names.h). A program
// that is not registered cannot be found.
class ProgramRegistry {
 public:
  void add(std::string_view name, ProgramEntry entry) {
    entries_[std::string(name)] = std::move(entry);
  }
  // The program `name`, or nullptr when this build has none of that name.
  const ProgramEntry* find(std::string_view name) const;

 private:
  std::map<std::string, ProgramEntry, std::less<>> entries_;
};

// Runs programs from `first` until the run ends; returns the exit status.
int run_system(SystemContext& system, std::string_view first);

// What every program sets up at its start: the colour scheme derived from
// display_type, the toolkit, the disk_error_handler installed as the trap.
class ProgramContext {
 public:
  ProgramContext(SessionBlock& session, SystemContext& system);
  ProgramContext(const ProgramContext&) = delete;
  ProgramContext& operator=(const ProgramContext&) = delete;

  SessionBlock& session;
  SystemContext& system;
  platform::Platform& platform;
  const ColourScheme scheme;
  Toolkit toolkit;
  DiskErrorHandler disk_error_handler;
  ErrorGuard guard;

  platform::Drives& drives() { return platform.drives; }

  // Ends this program and starts `program`. Returns only when the program
  // cannot be found: the installed trap has then dealt with error 53 and
  // the caller goes on with the step after the hand-over.
  void hand_over(std::string_view program);
  // Returns to the operating system.
  [[noreturn]] void end_run();
  // Returns to the operating system after a message that says why the run
  // cannot go on: the message stays until a key is pressed (a terminal would
  // lose it with the run), and the run ends with status run_failed.
  [[noreturn]] void end_run_after_message();
  // Deletes each file as a step of its own under the installed trap, so a
  // file that cannot be deleted does not keep the others.
  void delete_files(const std::vector<std::string>& names);
};

}  // namespace vocato
