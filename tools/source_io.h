// Shared pieces of the data compilers: error reports that name a file and
// line, and whole-file reading and writing.
#pragma once

#include <concepts>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vocato::tools {

// One refusal of the input. line is 1-based; 0 means the file as a whole.
struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;
};

// "file:line: error: message", the form editors and build logs recognise.
std::string format_diagnostic(const Diagnostic& diagnostic);

inline void append_part(std::string& out, std::string_view text) {
  out.append(text);
}
inline void append_part(std::string& out, std::integral auto number) {
  out.append(std::to_string(number));
}

// Joins pieces of text and numbers into one message. Appending, rather than
// "literal" + std::string, also avoids a false -Wrestrict alarm of GCC 12 at
// -O3.
template <typename... Parts>
std::string concat(const Parts&... parts) {
  std::string out;
  (append_part(out, parts), ...);
  return out;
}

// Splits text into lines, dropping the line ends ("\n" or "\r\n").
std::vector<std::string_view> split_lines(std::string_view text);

// Reads a whole file as bytes; nullopt if it cannot be opened.
std::optional<std::string> read_file_bytes(const std::filesystem::path& path);

// Writes bytes to path through a temporary file so that a failed build never
// leaves a half-written data file behind. Creates missing parent folders.
bool write_file_bytes(const std::filesystem::path& path, std::string_view bytes,
                      std::string& error);

}  // namespace vocato::tools
