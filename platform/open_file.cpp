/*
 * Reads and writes at given offsets on a descriptor it owns, and flushes written data at close if
 * the file counts as durable. An fd_ of -1 means nothing is open; moving from an object or closing
 * it leaves that value, so a second close does nothing. A write sets written_, a sync clears it,
 * and close consults it. Length and kind are fetched together on first need, and later writes keep
 * the cached length current.
 */
#include "platform/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include "platform/durability.h"
#include "platform/platform_error.h"

namespace vocato::platform {

// durable_ is computed from the member fault_name_, as the parameter has been moved from, so
// fault_name_ must stay declared before it.
OpenFile::OpenFile(int fd, std::filesystem::path path, std::string fault_name,
                   std::function<void()> on_close, const FaultInjector* faults)
    : fd_(fd),
      path_(std::move(path)),
      fault_name_(std::move(fault_name)),
      on_close_(std::move(on_close)),
      faults_(faults),
      durable_(durability_of(fault_name_) == Durability::durable) {}

// With fd_ at -1 the source's own close returns before it reaches the callback, so only the new
// owner reports the close.
OpenFile::OpenFile(OpenFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      fault_name_(std::move(other.fault_name_)),
      on_close_(std::move(other.on_close_)),
      faults_(other.faults_),
      durable_(other.durable_),
      written_(other.written_),
      length_(other.length_),
      directory_(other.directory_) {}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
  // Without this test a self-move would close the file it is meant to keep.
  if (this != &other) {
    try {
      close();
    } catch (const PlatformError&) {
      // The old file's data was written; a failed sync cannot be reported here.
    }
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    fault_name_ = std::move(other.fault_name_);
    on_close_ = std::move(other.on_close_);
    faults_ = other.faults_;
    durable_ = other.durable_;
    written_ = other.written_;
    length_ = other.length_;
    directory_ = other.directory_;
  }
  return *this;
}

OpenFile::~OpenFile() {
  try {
    close();
  } catch (const PlatformError&) {
    // Destructors cannot report; callers that care call close() themselves.
  }
}

void OpenFile::fail(int err, const char* step) const {
  throw PlatformError(error_number_from_errno(err), std::string(step) + " " + path_.string());
}

void OpenFile::check_fault(Operation operation) const {
  if (faults_ == nullptr) return;
  if (const auto number = faults_->fault_for(operation, fault_name_)) {
    throw PlatformError(*number, "injected fault on " + path_.string());
  }
}

std::size_t OpenFile::read_at(off_t offset, std::span<std::uint8_t> out) const {
  std::size_t done = 0;
  // pread may return less than asked, so the loop runs until the span is full or the file ends.
  // Reading 128 bytes at offset 90 of a 100-byte file gets 10, then 0, and returns 10.
  while (done < out.size()) {
    const ssize_t got =
        ::pread(fd_, out.data() + done, out.size() - done, offset + static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      fail(errno, "read");
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

void OpenFile::write_at(off_t offset, std::span<const std::uint8_t> data) {
  // Taken before the first pwrite: asked later, the system would count bytes of a partial write.
  const std::uint64_t old_length = length();
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t put =
        ::pwrite(fd_, data.data() + done, data.size() - done, offset + static_cast<off_t>(done));
    if (put < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      // If 40 of 100 bytes reach the end of a 300-byte file before the disk fills, 340 > 300 and
      // the file is cut back to 300. The errno is saved first because ftruncate may change it.
      if (offset + static_cast<off_t>(done) > static_cast<off_t>(old_length)) {
        // Give back what a partial write added, so the file holds whole records.
        [[maybe_unused]] const int ignored = ::ftruncate(fd_, static_cast<off_t>(old_length));
      }
      fail(err, "write");
    }
    done += static_cast<std::size_t>(put);
  }
  written_ = true;
  // A write inside the file keeps its length: 50 bytes at 100 in a file of 300 give max(300, 150)
  // = 300.
  length_ = std::max(old_length, static_cast<std::uint64_t>(offset) + data.size());
}

void OpenFile::learn() const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) fail(errno, "stat");
  length_ = static_cast<std::uint64_t>(info.st_size);
  directory_ = S_ISDIR(info.st_mode);
}

std::uint64_t OpenFile::length() const {
  if (!length_) learn();
  return *length_;
}

bool OpenFile::is_directory() const {
  if (!length_) learn();
  return directory_;
}

void OpenFile::sync() {
  check_fault(Operation::sync);
  // EINVAL means the descriptor does not support syncing, so it is no failure. After a real
  // failure written_ stays true and close tries again.
  if (::fsync(fd_) != 0 && errno != EINVAL) fail(errno, "sync");
  written_ = false;
}

void OpenFile::close_unsynced() {
  written_ = false;
  close();
}

void OpenFile::close() {
  if (fd_ < 0) return;
  const int fd = std::exchange(fd_, -1);
  // The fsync runs only if there is unsynced data in a durable file.
  const bool synced = !written_ || !durable_ || ::fsync(fd) == 0 || errno == EINVAL;
  const int sync_error = errno;
  ::close(fd);
  // Runs before a failed sync is thrown, so the callback is not lost to the error.
  if (on_close_) std::exchange(on_close_, nullptr)();
  if (!synced) fail(sync_error, "sync");
}

}  // namespace vocato::platform
