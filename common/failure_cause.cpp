/*
 * Maps a platform error number to a phrase that fits into a longer message, with one switch and no
 * stored state.
 */
#include "common/failure_cause.h"

#include "platform/platform_error.h"

namespace vocato {

std::string failure_cause(int error_number) {
  namespace en = platform::error_number;
  switch (error_number) {
    case en::disk_full:
      return "the disk is full";
    case en::permission_denied:
      return "the disk is write-protected";
    case en::disk_not_ready:
    case en::file_not_found:
      return "the drive is not ready";
    case en::file_already_open:
      return "the file is in use";
    case en::device_io:
      return "a device I/O error";
    case en::disk_media:
      return "a disk media error";
    // The number stays in the text, so codes without a phrase of their own can still be told
    // apart.
    default:
      return "disk error " + std::to_string(error_number);
  }
}

}  // namespace vocato
