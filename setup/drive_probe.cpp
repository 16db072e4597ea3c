#include "setup/drive_probe.h"

#include <string>

#include "common/program.h"

namespace vocato::setup {

namespace {

// Hands each error of the probe to the disk_error_handler, but never repeats
// the probe: where the handler would try again after its prompt (drive door
// open, write-protected diskette), the drive is asked for again instead, so a
// drive that never becomes ready cannot hold the user in the prompt.
class ProbeTrap : public ErrorTrap {
 public:
  explicit ProbeTrap(DiskErrorHandler& handler) : handler_(handler) {}

  TrapDecision on_error(int error_number) override {
    if (handler_.on_error(error_number) == TrapDecision::retry) prompted_ = true;
    return TrapDecision::skip;
  }
  bool prompted() const { return prompted_; }

 private:
  DiskErrorHandler& handler_;
  bool prompted_ = false;
};

}  // namespace

ProbeResult probe_drive(ProgramContext& ctx, char drive) {
  const std::string name = std::string(1, drive) + ":DRIVE.CNF";
  DiskErrorHandler& handler = ctx.disk_error_handler;
  ProbeTrap trap(handler);
  platform::RecordFile probe;
  const int handled_before = handler.handles_missing_file;
  handler.handles_missing_file = 1;
  bool created = false;
  {
    TrapScope scope(ctx.guard, trap);
    created =
        ctx.guard.step([&] { probe = ctx.drives().open(name, 1, platform::OpenMode::output); });
  }
  handler.handles_missing_file = handled_before;
  if (!created) {
    if (handler.error_outcome == 2) {
      handler.error_outcome = 0;
      return ProbeResult::missing;
    }
    return trap.prompted() ? ProbeResult::ask_again : ProbeResult::usable;
  }
  ctx.guard.step([&] { probe.close(); });
  ctx.guard.step([&] { ctx.drives().remove(name); });
  return ProbeResult::usable;
}

}  // namespace vocato::setup
