/*
 * Turns errno values into the layer's error numbers and into message text, and sets SIGXFSZ to be
 * ignored. The two switches group values differently: EFBIG shares disk_full with ENOSPC but has
 * its own wording.
 */
#include "platform/platform_error.h"

#include <cerrno>
#include <csignal>
#include <cstring>

namespace vocato::platform {

int error_number_from_errno(int err) {
  switch (err) {
    case ENOENT:
      return error_number::file_not_found;
    case ENOTDIR:
      return error_number::disk_not_ready;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return error_number::disk_full;
    case EMFILE:
    case ENFILE:
      return error_number::too_many_files;
    case EACCES:
    case EPERM:
    case EROFS:
      return error_number::permission_denied;
    case ENAMETOOLONG:
    case EINVAL:
      return error_number::bad_file_name;
    case EBADMSG:
    case ENXIO:
    case ENOMEDIUM:
    case EMEDIUMTYPE:
      return error_number::disk_media;
    // Values without a case, such as EISDIR, become device_io, so callers get a number for any
    // errno.
    default:
      return error_number::device_io;
  }
}

std::string cause_from_errno(int err) {
  switch (err) {
    case ENOSPC:
    case EDQUOT:
      return "no space left on the device";
    case EFBIG:
      return "the file would pass the file-size limit";
    default:
      return std::strerror(err);
  }
}

// An ignored signal stays ignored across exec, so programs started afterwards inherit this.
void report_file_size_limit_as_error() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace vocato::platform
