// What the tests of the data sources share: where the sources and the
// generated files are, and reports that show every refusal.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "source_io.h"

namespace vocato::tools::testing {

inline const std::filesystem::path kSources = std::filesystem::path(VOCATO_SOURCE_DIR) / "data";
inline const std::filesystem::path kOutputs = std::filesystem::path(VOCATO_DATA_DIR);

inline std::string all_errors(const std::vector<Diagnostic>& errors) {
  std::string text;
  for (const Diagnostic& error : errors) text += format_diagnostic(error) + "\n";
  return text;
}

// The bytes of a generated file; a missing one fails the test.
inline std::string read_output(const std::filesystem::path& path) {
  auto bytes = read_file_bytes(path);
  EXPECT_TRUE(bytes.has_value()) << "cannot read " << path;
  return bytes.value_or("");
}

// A source its parser must refuse, with the line and the words of the
// first refusal.
struct BadSource {
  const char* label;
  std::string text;
  int line;
  const char* message;
};

// Test names and failure reports show the label.
// NOLINTNEXTLINE(readability-identifier-naming): the name GoogleTest looks for
inline void PrintTo(const BadSource& input, std::ostream* os) {
  *os << input.label;
}
inline std::string label_of(const ::testing::TestParamInfo<BadSource>& info) {
  return info.param.label;
}

// The first refusal names the file ("bad.txt") and the line, and says why.
inline void expect_refused(const std::vector<Diagnostic>& errors, const BadSource& input) {
  ASSERT_FALSE(errors.empty()) << input.text;
  EXPECT_EQ(errors.front().line, input.line) << all_errors(errors);
  const std::string place = input.line > 0 ? concat("bad.txt:", input.line, ":") : "bad.txt:";
  EXPECT_THAT(format_diagnostic(errors.front()), ::testing::HasSubstr(place));
  EXPECT_THAT(errors.front().message, ::testing::HasSubstr(input.message));
}

}  // namespace vocato::tools::testing
