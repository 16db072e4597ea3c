#pragma once

#include <string>

#include "common/error_guard.h"

namespace vocato {

class Toolkit;

// The trap every program (but the two with traps of their own) installs: a
// message on row 23, a key on row 24, then the step is repeated, skipped,
// reported through error_outcome, or the run ends with the fatal message
// (after a key, with status run_failed).
class DiskErrorHandler : public ErrorTrap {
 public:
  explicit DiskErrorHandler(Toolkit& toolkit) : toolkit_(toolkit) {}

  // Inputs, set by the program before the steps that may fail.
  int handles_missing_file = 0;  // not 0: report 53 and 67 through error_outcome 2
  std::string disk_prompt_kind;
  std::string disk_prompt_name;
  std::string disk_prompt_drive;
  // The help program's fatal message spells the start command its own way.
  bool guide_fatal_text = false;

  // 0 the step was repeated, 1 skipped after a prompt or silently (already
  // open), 2 a missing file or too many files reported to the caller.
  int error_outcome = 0;

  TrapDecision on_error(int error_number) override;

 private:
  [[noreturn]] void fatal_exit();
  // The key after a prompt whose step is tried again; Ctrl-C there ends the
  // run, so that a disk or printer that never becomes ready cannot hold the
  // user in the prompt.
  void wait_before_retry();
  TrapDecision after_prompt();

  Toolkit& toolkit_;
};

}  // namespace vocato
