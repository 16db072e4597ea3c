#pragma once

#include <string>

#include "common/error_guard.h"

namespace vocato {

class Toolkit;

// What became of the last failed step the handler dealt with.
enum class ErrorOutcome {
  repeated,  // the user fixed the cause and the step ran again
  skipped,   // skipped after the prompt, or silently for a file already open
  reported,  // a missing file or too many files, left to the caller
};

// The trap every program (but the two with traps of their own) installs: a
// message on row 23, a key on row 24, then the step is repeated, skipped,
// reported through error_outcome, or the run ends with the fatal message
// (after a key, with status run_failed).
class DiskErrorHandler : public ErrorTrap {
 public:
  explicit DiskErrorHandler(Toolkit& toolkit) : toolkit_(toolkit) {}

  // Inputs, set by the program before the steps that may fail.
  std::string disk_prompt_kind;
  std::string disk_prompt_name;
  std::string disk_prompt_drive;
  // The help program's fatal message spells the start command its own way.
  bool guide_fatal_text = false;

  // Set afresh by every error; a caller that acts on it sets it back to
  // ErrorOutcome::repeated.
  ErrorOutcome error_outcome = ErrorOutcome::repeated;

  TrapDecision on_error(int error_number) override;

 private:
  friend class ReportMissingFiles;

  [[noreturn]] void fatal_exit();
  // The key after a prompt whose step is tried again; Ctrl-C there ends the
  // run, so that a disk or printer that never becomes ready cannot hold the
  // user in the prompt.
  void wait_before_retry();
  TrapDecision after_prompt();

  Toolkit& toolkit_;
  bool reports_missing_files_ = false;
};

// For as long as it lives, the handler reports a missing file and too many
// open files through error_outcome instead of prompting; what it did before
// comes back afterwards.
class ReportMissingFiles {
 public:
  explicit ReportMissingFiles(DiskErrorHandler& handler)
      : handler_(handler), before_(handler.reports_missing_files_) {
    handler_.reports_missing_files_ = true;
  }
  ~ReportMissingFiles() { handler_.reports_missing_files_ = before_; }
  ReportMissingFiles(const ReportMissingFiles&) = delete;
  ReportMissingFiles& operator=(const ReportMissingFiles&) = delete;

 private:
  DiskErrorHandler& handler_;
  bool before_;
};

// For steps that may be left out: the handler's prompt, then the step is
// skipped where the handler would repeat it, so a file that cannot be read
// (one that vanished, a directory named like a file) or a drive that never
// becomes ready cannot hold the program in a loop of prompts.
class PromptThenSkip : public ErrorTrap {
 public:
  explicit PromptThenSkip(DiskErrorHandler& handler) : handler_(handler) {}
  TrapDecision on_error(int error_number) override;
  // Whether the handler, after its prompt, would have repeated a step that
  // was skipped instead.
  bool declined_repeat() const { return declined_repeat_; }

 private:
  DiskErrorHandler& handler_;
  bool declined_repeat_ = false;
};

}  // namespace vocato
