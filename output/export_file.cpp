#include "output/export_file.h"

#include <cerrno>
#include <filesystem>
#include <span>
#include <system_error>

#include "platform/cp437.h"
#include "platform/dos_name.h"
#include "platform/platform_error.h"

namespace vocato::output {

namespace {

const std::string line_end = "\r\n";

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

std::string export_text(const ResumeLines& lines) {
  std::string text;
  const std::string blank(records::ResumeLine::text_width, ' ');
  for (const records::ResumeLine& line : lines) {
    for (int k = blank_lines_before(line); k > 0; --k) text += blank + line_end;
    text += platform::cp437_printable_to_utf8(line.line_text()) + line_end;
  }
  return text;
}

void write_whole_file(platform::Drives& drives, std::string_view name, std::string_view bytes) {
  const auto parsed = platform::parse_dos_name(name);
  if (!parsed) {
    throw platform::PlatformError(platform::error_number::bad_file_name,
                                  "invalid file name " + std::string(name));
  }
  // The new file takes the name with the extension "$$$" on the same drive.
  const std::string drive = parsed->drive != 0 ? std::string(1, parsed->drive) + ":" : "";
  const std::string new_name = drive + parsed->base + ".$$$";
  const auto directory = drives.directory_of(parsed->drive);
  if (!directory) {
    throw platform::PlatformError(platform::error_number::disk_not_ready,
                                  "no drive for " + std::string(name));
  }
  NewFile cleanup(*directory / (parsed->base + ".$$$"));
  {
    platform::RecordFile file =
        drives.open(new_name, std::max<std::size_t>(bytes.size(), 1), platform::OpenMode::output);
    if (!bytes.empty()) {
      file.write(1, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
    file.close();
  }
  std::error_code error;
  std::filesystem::rename(*directory / (parsed->base + ".$$$"), *directory / parsed->file_name(),
                          error);
  if (error) {
    throw platform::PlatformError(platform::error_number_from_errno(error.value()),
                                  "rename to " + std::string(name));
  }
  cleanup.committed();
}

}  // namespace vocato::output
