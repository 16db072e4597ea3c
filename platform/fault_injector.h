#pragma once

#include <optional>
#include <string_view>

namespace vocato::platform {

// The steps of the file and printer layer that a fault can be injected into.
// A sync makes a file's data or a directory's entries durable; a rename puts
// a new copy of a file in its place.
enum class Operation { open, read, write, remove, list, print, sync, rename };

// Lets tests make a file or printer step fail with a chosen error number.
// Returns the error number for the step on `name` (the DOS file name, "PRN"
// for the printer, the drive ("A:", "" for the program disk) for a sync of a
// directory), or nullopt to let it run.
class FaultInjector {
 public:
  virtual ~FaultInjector() = default;
  virtual std::optional<int> fault_for(Operation operation, std::string_view name) const = 0;
};

}  // namespace vocato::platform
