/*
 * Gives the data compilers their line and word splitting, number parsing, file access and a common
 * run sequence. run_compiler takes the paths from the arguments, lets the compile step produce
 * bytes or refusals, prints the refusals and writes the output only when there are none. The
 * splitting helpers return views into the caller's text, which has to outlive them.
 */
#include "source_io.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace vocato::tools {

std::string format_diagnostic(const Diagnostic& diagnostic) {
  if (diagnostic.line <= 0) return concat(diagnostic.file, ": error: ", diagnostic.message);
  return concat(diagnostic.file, ":", diagnostic.line, ": error: ", diagnostic.message);
}

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view trim_right(std::string_view text) {
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view trim(std::string_view text) {
  text = trim_right(text);
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  return text;
}

std::string_view first_word(std::string_view text) {
  text = trim(text);
  std::size_t end = 0;
  while (end < text.size() && !is_blank(text[end])) ++end;
  return text.substr(0, end);
}

std::string_view after_first_word(std::string_view text) {
  text = trim(text);
  // text is already trimmed, so the length of its first word is also the offset where the rest
  // begins: " a  b c " becomes "a  b c", loses one character and gives "b c".
  return trim(text.substr(first_word(text).size()));
}

std::optional<int> parse_count(std::string_view text) {
  int value = 0;
  const char* last = text.data() + text.size();
  const auto [end, ec] = std::from_chars(text.data(), last, value);
  if (ec != std::errc() || end != last || value <= 0) return std::nullopt;
  return value;
}

std::size_t first_unprintable(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c > 0x7E) return i;
  }
  return std::string_view::npos;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // Without this break, npos + 1 would wrap to 0 and the loop would never end. Text that ends in
    // a newline adds no empty last line, while blank lines inside are kept so that line numbers
    // stay right.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::optional<std::string> read_file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool write_file_bytes(const std::filesystem::path& path, std::string_view bytes,
                      std::string& error) {
  std::error_code ec;
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
      error = concat("cannot create folder ", path.parent_path().string(), ": ", ec.message());
      return false;
    }
  }
  std::filesystem::path temp = path;
  // The suffix is added to the full name, so the temporary file lies in the target's own folder
  // and the rename needs no move between file systems.
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out errors of buffered writes before the rename; a failed open also ends up
    // here. The enclosing block closes the stream before the file is renamed.
    if (!out.flush()) {
      error = concat("cannot write ", temp.string());
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = concat("cannot replace ", path.string(), ": ", ec.message());
    // This call overwrites ec, so the message has to be built first.
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

int run_compiler(std::string_view usage, std::span<char* const> args, std::size_t sources,
                 const CompileStep& compile) {
  if (args.size() != sources + 2) {
    std::fprintf(stderr, "usage: %.*s\n", static_cast<int>(usage.size()), usage.data());
    return 2;
  }
  // The size check above ensures that leaving out the program name and the output path yields
  // exactly `sources` paths.
  const std::vector<std::filesystem::path> paths(args.begin() + 1, args.end() - 1);
  std::vector<Diagnostic> errors;
  const std::optional<std::string> bytes = compile(paths, errors);
  for (const Diagnostic& error : errors) {
    std::fprintf(stderr, "%s\n", format_diagnostic(error).c_str());
  }
  // Bytes returned together with refusals are dropped, so an existing output file stays as it was.
  if (!bytes || !errors.empty()) return 1;
  std::string error;
  if (!write_file_bytes(args.back(), *bytes, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace vocato::tools
