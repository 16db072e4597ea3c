#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/test_support/scratch_directory.h"

namespace vocato::testing {

struct ProcessResult {
  int status = -1;
  std::string error_output;
};

// Runs the vocato binary with `arguments` and waits for it.
ProcessResult run_vocato(const std::vector<std::string>& arguments);

// A headless run: the keys are written to a file in `home`, the snapshots
// are returned in `screens`.
struct HeadlessRun {
  ProcessResult result;
  std::string screens;
};
// The run's files (its home, the keys, the snapshots) are kept in `scratch`.
HeadlessRun run_headless(const ScratchDirectory& scratch, const std::string& keys,
                         bool attributes = false, const std::string& clock = "2026-12-22 10:30:00");

// The snapshots of a --screens file, each as its heading and its 25 rows.
struct Snapshot {
  std::string heading;
  std::vector<std::string> rows;
  std::vector<std::string> attributes;
};
std::vector<Snapshot> parse_snapshots(const std::string& screens, bool attributes = false);

// Number of Unicode characters in a UTF-8 text.
std::size_t utf8_length(const std::string& text);

}  // namespace vocato::testing
