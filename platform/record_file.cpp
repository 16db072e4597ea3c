#include "platform/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/platform_error.h"

namespace vocato::platform {

namespace {

[[noreturn]] void fail(int err, const std::filesystem::path& path, const char* step) {
  throw PlatformError(error_number_from_errno(err), std::string(step) + " " + path.string());
}

off_t offset_of(long number, std::size_t record_length) {
  return static_cast<off_t>(number - 1) * static_cast<off_t>(record_length);
}

}  // namespace

RecordFile::RecordFile(int fd, std::size_t record_length, std::filesystem::path path,
                       std::string fault_name, std::function<void()> on_close,
                       const FaultInjector* faults)
    : fd_(fd),
      record_length_(record_length),
      path_(std::move(path)),
      fault_name_(std::move(fault_name)),
      on_close_(std::move(on_close)),
      faults_(faults) {}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      record_length_(other.record_length_),
      path_(std::move(other.path_)),
      fault_name_(std::move(other.fault_name_)),
      on_close_(std::move(other.on_close_)),
      faults_(other.faults_),
      written_(other.written_) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    try {
      close();
    } catch (const PlatformError&) {
      // The old file's data was written; a failed sync cannot be reported here.
    }
    fd_ = std::exchange(other.fd_, -1);
    record_length_ = other.record_length_;
    path_ = std::move(other.path_);
    fault_name_ = std::move(other.fault_name_);
    on_close_ = std::move(other.on_close_);
    faults_ = other.faults_;
    written_ = other.written_;
  }
  return *this;
}

RecordFile::~RecordFile() {
  try {
    close();
  } catch (const PlatformError&) {
    // Destructors cannot report; callers that care call close() themselves.
  }
}

void RecordFile::check_fault(Operation operation) const {
  if (faults_ == nullptr) return;
  if (const auto number = faults_->fault_for(operation, fault_name_)) {
    throw PlatformError(*number, "injected fault on " + path_.string());
  }
}

void RecordFile::read(long number, std::span<std::uint8_t> out) const {
  check_fault(Operation::read);
  std::fill(out.begin(), out.end(), std::uint8_t{0});
  if (number < 1) return;
  std::size_t done = 0;
  const std::size_t wanted = std::min(out.size(), record_length_);
  while (done < wanted) {
    const ssize_t got = ::pread(fd_, out.data() + done, wanted - done,
                                offset_of(number, record_length_) + static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      fail(errno, path_, "read");
    }
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
}

void RecordFile::write(long number, std::span<const std::uint8_t> data) {
  check_fault(Operation::write);
  if (number < 1) return;
  const std::uint64_t old_length = length_bytes();
  std::size_t done = 0;
  const std::size_t wanted = std::min(data.size(), record_length_);
  while (done < wanted) {
    const ssize_t put = ::pwrite(fd_, data.data() + done, wanted - done,
                                 offset_of(number, record_length_) + static_cast<off_t>(done));
    if (put < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      if (length_bytes() > old_length) {
        // Give back what a partial write added, so the file holds whole records.
        [[maybe_unused]] const int ignored = ::ftruncate(fd_, static_cast<off_t>(old_length));
      }
      fail(err, path_, "write");
    }
    done += static_cast<std::size_t>(put);
  }
  written_ = true;
}

std::uint64_t RecordFile::length_bytes() const {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) fail(errno, path_, "stat");
  return static_cast<std::uint64_t>(info.st_size);
}

long RecordFile::record_count() const {
  return record_length_ == 0 ? 0 : static_cast<long>(length_bytes() / record_length_);
}

void RecordFile::sync() {
  check_fault(Operation::sync);
  if (::fsync(fd_) != 0 && errno != EINVAL) fail(errno, path_, "sync");
  written_ = false;
}

void RecordFile::close() {
  if (fd_ < 0) return;
  const int fd = std::exchange(fd_, -1);
  const bool synced = !written_ || ::fsync(fd) == 0 || errno == EINVAL;
  const int sync_error = errno;
  ::close(fd);
  if (on_close_) std::exchange(on_close_, nullptr)();
  if (!synced) fail(sync_error, path_, "sync");
}

}  // namespace vocato::platform
