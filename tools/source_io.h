// Shared pieces of the data compilers: error reports that name a file and
// line, and whole-file reading and writing.
#pragma once

#include <concepts>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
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

// 'text', for naming a piece of the source in a report.
inline std::string in_quotes(std::string_view text) {
  return concat("'", text, "'");
}

// Blanks are spaces and tabs.
bool is_blank(char c);
std::string_view trim(std::string_view text);
std::string_view trim_right(std::string_view text);
// The first word of `text` (up to a blank) and what follows it, trimmed.
std::string_view first_word(std::string_view text);
std::string_view after_first_word(std::string_view text);
// A whole positive number and nothing else.
std::optional<int> parse_count(std::string_view text);
// Whether every character is printable ASCII (codes 32 to 126); the index
// of the first that is not, else npos.
std::size_t first_unprintable(std::string_view text);

// Splits text into lines, dropping the line ends ("\n" or "\r\n").
std::vector<std::string_view> split_lines(std::string_view text);

// Reads a whole file as bytes; nullopt if it cannot be opened.
std::optional<std::string> read_file_bytes(const std::filesystem::path& path);

// Reads the source at `path` and parses it with parse(text, file name); a
// file that cannot be read gives a Source whose one refusal says so.
template <typename Source, typename Parse>
Source load_source(const std::filesystem::path& path, Parse parse) {
  const auto text = read_file_bytes(path);
  if (!text) {
    Source source;
    source.file = path.string();
    source.errors.push_back({source.file, 0, "cannot read the file"});
    return source;
  }
  return parse(*text, path.string());
}

// Writes bytes to path through a temporary file so that a failed build never
// leaves a half-written data file behind. Creates missing parent folders.
bool write_file_bytes(const std::filesystem::path& path, std::string_view bytes,
                      std::string& error);

// The main of a compiler run as "TOOL SRC... OUT" with `sources` sources:
// `compile` turns the source paths into the output's bytes, or gives
// nullopt after adding its refusals, which are printed as file:line
// reports. Nothing is written unless the sources are accepted. Returns the
// exit status: 0, 1 refused or not written, 2 wrong arguments.
using CompileStep = std::function<std::optional<std::string>(
    std::span<const std::filesystem::path> sources, std::vector<Diagnostic>& errors)>;
int run_compiler(std::string_view usage, std::span<char* const> args, std::size_t sources,
                 const CompileStep& compile);

// run_compiler for a compiler of one source: load(path) gives the parsed
// source, encode(source) the output's bytes when it is accepted.
template <typename Load, typename Encode>
int run_one_source_compiler(std::string_view usage, std::span<char* const> args, Load load,
                            Encode encode) {
  return run_compiler(usage, args, 1,
                      [&](std::span<const std::filesystem::path> sources,
                          std::vector<Diagnostic>& errors) -> std::optional<std::string> {
                        auto source = load(sources[0]);
                        errors = std::move(source.errors);
                        if (!errors.empty()) return std::nullopt;
                        return encode(source);
                      });
}

}  // namespace vocato::tools
