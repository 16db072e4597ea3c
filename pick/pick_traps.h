#pragma once

#include <string_view>

#include "common/disk_error_handler.h"
#include "common/error_guard.h"
#include "common/toolkit.h"

namespace vocato::pick {

// Refuses a typed file name: row 17 blanked, the message at (17, 1) in the
// bar colours, then any key.
void refuse_file_name(Toolkit& toolkit, std::string_view message);

inline constexpr std::string_view invalid_file_name_message =
    "INVALID FILENAME.  Press any key to Re-enter new filename";

// The trap while the new person's files are created: whatever the file layer
// refuses, the name is refused as invalid and the step is skipped, so the
// dialogue asks for another name. A full disk is no fault of the name: it
// gets the standard handler's disk-full message.
class InvalidFileNameTrap : public ErrorTrap {
 public:
  InvalidFileNameTrap(Toolkit& toolkit, DiskErrorHandler& handler)
      : toolkit_(toolkit), handler_(handler) {}
  TrapDecision on_error(int error_number) override;

 private:
  Toolkit& toolkit_;
  DiskErrorHandler& handler_;
};

// The trap for the other steps of the new-name dialogue: a key, no message,
// the step skipped, and the dialogue asks for the file name again. A full
// disk gets the standard handler's disk-full message.
class DialogueErrorTrap : public ErrorTrap {
 public:
  DialogueErrorTrap(Toolkit& toolkit, DiskErrorHandler& handler)
      : toolkit_(toolkit), handler_(handler) {}
  TrapDecision on_error(int error_number) override;

 private:
  Toolkit& toolkit_;
  DiskErrorHandler& handler_;
};

}  // namespace vocato::pick
