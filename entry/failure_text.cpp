/*
 * Turns a platform error number into a lower-case phrase that can end a message after a colon, as
 * in "TEMP.DAT could not be written: the disk is full".
 */
#include "entry/failure_text.h"

#include "platform/platform_error.h"

namespace vocato::entry {

std::string failure_cause(int error_number) {
  namespace error = platform::error_number;
  switch (error_number) {
    case error::disk_full:
      return "the disk is full";
    case error::disk_not_ready:
      return "the drive is not ready";
    case error::permission_denied:
      return "the disk cannot be written to";
    case error::file_not_found:
      return "a file is missing";
    case error::file_already_open:
      return "a file is in use";
    case error::device_io:
      return "the disk could not be read or written";
    case error::disk_media:
      return "the disk is damaged";
    case error::too_many_files:
      return "too many files are open";
    // Keeps the number visible when no phrase fits, so the message still tells failures apart.
    default:
      return "error " + std::to_string(error_number);
  }
}

}  // namespace vocato::entry
