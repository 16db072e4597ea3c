#pragma once

#include <utility>

#include "platform/platform_error.h"

namespace vocato {

// What becomes of a failed step.
enum class TrapDecision { retry, skip };

// A program's error trap: told the error number of a failed file or printer
// step, it decides whether the step is repeated or skipped (or ends the run).
class ErrorTrap {
 public:
  virtual ~ErrorTrap() = default;
  virtual TrapDecision on_error(int error_number) = 0;
};

// The trap that ignores errors: every failed step is skipped silently.
class IgnoreErrors : public ErrorTrap {
 public:
  TrapDecision on_error(int /*error_number*/) override { return TrapDecision::skip; }
};

// Runs file and printer steps under the installed trap, so that call sites
// state the step and never repeat the retry loop.
class ErrorGuard {
 public:
  explicit ErrorGuard(ErrorTrap& trap) : trap_(&trap) {}

  void install(ErrorTrap& trap) { trap_ = &trap; }
  ErrorTrap& installed() const { return *trap_; }

  // Runs `step` until it succeeds or the trap skips it; true when it ran.
  template <typename Step>
  bool step(Step&& step_to_run) {
    for (;;) {
      try {
        std::forward<Step>(step_to_run)();
        return true;
      } catch (const platform::PlatformError& error) {
        if (trap_->on_error(error.number()) == TrapDecision::skip) return false;
      }
    }
  }

  // step() for a step that returns false when its file is missing, instead
  // of throwing error 53: the trap hears of the missing file all the same.
  template <typename Step>
  bool step_finding_file(Step&& step_to_run) {
    for (;;) {
      bool found = false;
      if (!step([&] { found = step_to_run(); })) return false;
      if (found) return true;
      if (trap_->on_error(platform::error_number::file_not_found) == TrapDecision::skip) {
        return false;
      }
    }
  }

 private:
  ErrorTrap* trap_;
};

// Installs another trap for a stretch of steps and puts the previous one
// back when it goes out of scope.
class TrapScope {
 public:
  TrapScope(ErrorGuard& guard, ErrorTrap& trap) : guard_(guard), previous_(guard.installed()) {
    guard_.install(trap);
  }
  ~TrapScope() { guard_.install(previous_); }
  TrapScope(const TrapScope&) = delete;
  TrapScope& operator=(const TrapScope&) = delete;

 private:
  ErrorGuard& guard_;
  ErrorTrap& previous_;
};

}  // namespace vocato
