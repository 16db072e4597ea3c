#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/fault_injector.h"

namespace vocato::testing {

// Fails every step named in `faults` (an operation on a DOS file name) with
// its error number, once.
class OnceFaults : public platform::FaultInjector {
 public:
  mutable std::map<std::pair<platform::Operation, std::string>, int> faults;
  std::optional<int> fault_for(platform::Operation operation,
                               std::string_view name) const override {
    const auto found = faults.find({operation, std::string(name)});
    if (found == faults.end()) return std::nullopt;
    const int number = found->second;
    faults.erase(found);
    return number;
  }
};

}  // namespace vocato::testing
