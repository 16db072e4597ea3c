/*
 * Sends bytes to standard output, into an existing special target, or into a new copy that then
 * replaces the target. The choice rests on lstat, which sees a link itself, so a link to a regular
 * file is written through. A missing target makes lstat fail and takes the replacing path.
 */
#include "platform/output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/file_commit.h"
#include "platform/message_text.h"
#include "platform/new_copy.h"
#include "platform/platform_error.h"
#include "platform/write_whole.h"

namespace vocato::platform {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view standard_output = "-";

[[noreturn]] void fail(const std::string& target, int err) {
  const std::string where = target == standard_output
                                ? std::string("standard output")
                                : "'" + excerpt_for_message(target, 200) + "'";
  throw PlatformError(error_number_from_errno(err),
                      "cannot write " + where + ": " + cause_from_errno(err));
}

// A device, a FIFO or a link is the user's to keep: the bytes go into it.
void write_in_place(const std::string& target, std::string_view bytes) {
  // O_TRUNC matters when a link leads to a longer regular file, whose tail would otherwise remain;
  // O_NOCTTY keeps a terminal from becoming the controlling one.
  const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) fail(target, errno);
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  const bool done = write_whole(fd, bytes) && (!regular || ::fsync(fd) == 0 || errno == EINVAL);
  const int err = errno;
  // A close error is reported only when the earlier steps worked, so it cannot hide their cause.
  if (::close(fd) != 0 && done) fail(target, errno);
  if (!done) fail(target, err);
}

void replace_whole(const std::string& target, std::string_view bytes) {
  const fs::path path(target);
  const fs::path copy = path.parent_path() / new_copy_name(path.filename().string());
  const int fd = create_new_copy(copy);
  if (fd < 0) fail(target, errno);
  // Synced before the rename, so the target's name does not come to stand for data still
  // unflushed.
  const bool written = write_whole(fd, bytes) && ::fsync(fd) == 0;
  const int err = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(copy.c_str(), path.c_str()) != 0) {
    // Picks the error of the step that failed, before unlink can change errno.
    const int failure = !written ? err : errno;
    ::unlink(copy.c_str());
    fail(target, failure);
  }
}

}  // namespace

void write_output(const std::string& target, std::string_view bytes) {
  if (target == standard_output) {
    if (!write_whole(STDOUT_FILENO, bytes)) fail(target, errno);
    return;
  }
  struct stat info {};
  if (::lstat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    write_in_place(target, bytes);
  } else {
    replace_whole(target, bytes);
  }
}

}  // namespace vocato::platform
