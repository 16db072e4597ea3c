#include "source_io.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace vocato::tools {

std::string format_diagnostic(const Diagnostic& diagnostic) {
  if (diagnostic.line <= 0) return concat(diagnostic.file, ": error: ", diagnostic.message);
  return concat(diagnostic.file, ":", diagnostic.line, ": error: ", diagnostic.message);
}

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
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
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      error = concat("cannot write ", temp.string());
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = concat("cannot replace ", path.string(), ": ", ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace vocato::tools
