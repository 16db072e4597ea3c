#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/open_file.h"

namespace vocato::platform {

// A file of text lines, written or read from its start to its end: the
// exported résumé and other text handed to a word processor. Lines end in a
// carriage return and a line feed, as PC text files do; reading also takes
// a line feed alone. Failures throw PlatformError with the layer's error
// number. The file is closed when the object is destroyed.
class TextFile {
 public:
  TextFile() = default;

  bool is_open() const { return file_.is_open(); }
  // Appends `line` and the line end. A line the disk cannot hold is not
  // written at all, so the file never ends in part of a line.
  void write_line(std::string_view line);
  // The next line without its line end; nothing after the last one.
  std::optional<std::string> read_line();
  // Makes the written lines durable; the file stays open.
  void sync() { file_.sync(); }
  // Makes the written lines durable and closes the file.
  void close() { file_.close(); }

 private:
  friend class Drives;
  friend class FileCommit;
  explicit TextFile(OpenFile file) : file_(std::move(file)) {}

  // The next line of a file read whole.
  std::optional<std::string> next_held_line();
  // The next line of a file read piece by piece from the disk.
  std::optional<std::string> next_line_on_disk();

  OpenFile file_;
  off_t offset_ = 0;  // where the next line is written or read
  // The bytes of a file no bigger than whole_file_limit, read at the first
  // read_line().
  std::optional<std::string> held_;
};

}  // namespace vocato::platform
