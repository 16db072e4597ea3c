#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.h"
#include "platform/fault_injector.h"

namespace vocato::platform::test {

// Counts the steps of the file layer and keeps their names; `on_step` may
// fail step n (from 1) with an error number, or end the process there.
class StepCounter : public FaultInjector {
 public:
  std::function<std::optional<int>(int, Operation, std::string_view)> on_step;
  mutable int steps = 0;
  mutable std::vector<std::string> names;
  std::optional<int> fault_for(Operation operation, std::string_view name) const override;
};

// The error number of the PlatformError that `step` throws, 0 when it throws none.
int error_number_of(const std::function<void()>& step);

// How a child of run_killed_at ended.
enum class ChildEnd { killed, finished, failed };

// Runs `work` on `drives` in a child process that is ended at step `kill_at`
// of the file layer as a kill would end it: no destructor, no clean-up. The
// child's end is `failed` when `work` threw.
ChildEnd run_killed_at(Drives& drives, int kill_at, const std::function<void(Drives&)>& work);

}  // namespace vocato::platform::test
