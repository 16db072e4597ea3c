// What the tests of the data sources share: where the sources and the
// generated files are, and reports that show every refusal.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace vocato::tools::testing
