#pragma once

#include <stdexcept>
#include <string>

namespace vocato::platform {

// Error numbers of the file and printer layer; the error handler decides
// what each one means to the user.
namespace error_number {
inline constexpr int device_timeout = 24;
inline constexpr int device_fault = 25;
inline constexpr int out_of_paper = 27;
inline constexpr int file_not_found = 53;
inline constexpr int file_already_open = 55;
inline constexpr int device_io = 57;
inline constexpr int disk_full = 61;
inline constexpr int bad_file_name = 64;
inline constexpr int too_many_files = 67;
inline constexpr int permission_denied = 70;
inline constexpr int disk_not_ready = 71;
inline constexpr int disk_media = 72;
}  // namespace error_number

// A failed file or printer step, with its error number.
class PlatformError : public std::runtime_error {
 public:
  PlatformError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
  int number() const { return number_; }

 private:
  int number_;
};

// Maps an errno value of a failed system call to an error number.
int error_number_from_errno(int err);
// Why a system call failed, in words for a message ("no space left on the
// device" for a full disk).
std::string cause_from_errno(int err);

// Ignores SIGXFSZ for the whole process, so that a write beyond the file-size
// limit fails with EFBIG (a full disk to the error handler) instead of ending
// the run on the spot.
void report_file_size_limit_as_error();

}  // namespace vocato::platform
