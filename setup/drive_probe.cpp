#include "setup/drive_probe.h"

#include <string>

#include "common/program.h"

namespace vocato::setup {

ProbeResult probe_drive(ProgramContext& ctx, char drive) {
  const std::string name = std::string(1, drive) + ":DRIVE.CNF";
  DiskErrorHandler& handler = ctx.disk_error_handler;
  // The probe is never repeated: where the handler would try again after its
  // prompt (drive door open, write-protected diskette), the drive is asked
  // for again instead.
  PromptThenSkip trap(handler);
  platform::RecordFile probe;
  bool created = false;
  {
    const ReportMissingFiles reported(handler);
    TrapScope scope(ctx.guard, trap);
    created =
        ctx.guard.step([&] { probe = ctx.drives().open(name, 1, platform::OpenMode::output); });
  }
  if (!created) {
    if (handler.error_outcome == ErrorOutcome::reported) {
      handler.error_outcome = ErrorOutcome::repeated;
      return ProbeResult::missing;
    }
    return trap.declined_repeat() ? ProbeResult::ask_again : ProbeResult::usable;
  }
  ctx.guard.step([&] { probe.close(); });
  ctx.guard.step([&] { ctx.drives().remove(name); });
  return ProbeResult::usable;
}

}  // namespace vocato::setup
