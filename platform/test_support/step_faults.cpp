/*
 * Counts file-layer steps through a fault injector and uses that count to end a child process at a
 * chosen step. run_killed_at forks, hooks a StepCounter into the child's copy of the drives, and
 * translates the exit status for the parent. The parent's objects stay unchanged, but files the
 * child wrote remain on disk.
 */
#include "platform/test_support/step_faults.h"

#include <sys/wait.h>
#include <unistd.h>

#include "platform/platform_error.h"

namespace vocato::platform::test {

namespace {

constexpr int killed_status = 9;
constexpr int failed_status = 1;

}  // namespace

int error_number_of(const std::function<void()>& step) {
  try {
    step();
  } catch (const PlatformError& error) {
    return error.number();
  }
  return 0;
}

std::optional<int> StepCounter::fault_for(Operation operation, std::string_view name) const {
  // Counted before the callback runs, so the first step is number 1.
  ++steps;
  names.emplace_back(name);
  return on_step ? on_step(steps, operation, name) : std::nullopt;
}

ChildEnd run_killed_at(Drives& drives, int kill_at, const std::function<void(Drives&)>& work) {
  const pid_t child = ::fork();
  if (child < 0) return ChildEnd::failed;
  if (child == 0) {
    StepCounter counter;
    counter.on_step = [&](int step, Operation, std::string_view) -> std::optional<int> {
      // _exit runs no destructors or exit handlers and flushes no stdio buffers.
      if (step == kill_at) ::_exit(killed_status);
      return std::nullopt;
    };
    drives.set_fault_injector(&counter);
    // Each path below ends in _exit, so the child never returns into the caller's code.
    try {
      work(drives);
    } catch (...) {
      ::_exit(failed_status);
    }
    ::_exit(0);
  }
  int status = 0;
  // A child ended by a signal has no exit status and counts as failed.
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return ChildEnd::failed;
  switch (WEXITSTATUS(status)) {
    case 0:
      return ChildEnd::finished;
    case killed_status:
      return ChildEnd::killed;
    default:
      return ChildEnd::failed;
  }
}

}  // namespace vocato::platform::test
