#include "output/export_file.h"

#include <filesystem>
#include <system_error>

#include "platform/cp437.h"
#include "platform/dos_name.h"
#include "platform/platform_error.h"
#include "platform/text_file.h"

namespace vocato::output {

namespace {

// Removes the new file unless it was renamed into place.
class NewFile {
 public:
  explicit NewFile(std::filesystem::path path) : path_(std::move(path)) {}
  ~NewFile() {
    std::error_code ignored;
    if (!committed_) std::filesystem::remove(path_, ignored);
  }
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  void committed() { committed_ = true; }

 private:
  std::filesystem::path path_;
  bool committed_ = false;
};

}  // namespace

std::vector<std::string> export_lines(const ResumeLines& lines) {
  std::vector<std::string> text;
  const std::string blank(records::ResumeLine::text_width, ' ');
  for (const records::ResumeLine& line : lines) {
    for (int k = blank_lines_before(line); k > 0; --k) text.push_back(blank);
    text.push_back(platform::cp437_printable_to_utf8(line.line_text()));
  }
  return text;
}

void replace_text_file(platform::Drives& drives, std::string_view name,
                       const std::vector<std::string>& lines) {
  const auto parsed = platform::parse_dos_name(name);
  if (!parsed) {
    throw platform::PlatformError(platform::error_number::bad_file_name,
                                  "invalid file name " + std::string(name));
  }
  const auto directory = drives.directory_of(parsed->drive);
  if (!directory) {
    throw platform::PlatformError(platform::error_number::disk_not_ready,
                                  "no drive for " + std::string(name));
  }
  // The new file takes the name with the extension "$$$" on the same drive.
  const std::string new_file = parsed->base + ".$$$";
  const std::string drive = parsed->drive != 0 ? std::string(1, parsed->drive) + ":" : "";
  NewFile cleanup(*directory / new_file);
  platform::TextFile file = drives.create_text(drive + new_file);
  for (const std::string& line : lines) file.write_line(line);
  file.close();
  std::error_code error;
  std::filesystem::rename(*directory / new_file, *directory / parsed->file_name(), error);
  if (error) {
    throw platform::PlatformError(platform::error_number_from_errno(error.value()),
                                  "rename to " + std::string(name));
  }
  cleanup.committed();
}

}  // namespace vocato::output
