#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/test_support/scratch_directory.h"

namespace vocato::testing {

struct ProcessResult {
  int status = -1;
  std::string output;  // what it wrote to standard output
  std::string error_output;
  double peak_resident_kib = 0;  // when measured: the run's own peak memory
};

// Runs the vocato binary with `arguments` and waits for it; with
// `file_size_limit` it runs under that limit of bytes per file (RLIMIT_FSIZE).
// The status is -1 when it did not exit but was ended by a signal.
ProcessResult run_vocato(const std::vector<std::string>& arguments,
                         std::optional<std::uint64_t> file_size_limit = std::nullopt);
// The same with another copy of the program.
ProcessResult run_vocato_binary(const std::filesystem::path& binary,
                                const std::vector<std::string>& arguments,
                                std::optional<std::uint64_t> file_size_limit = std::nullopt);
// run_vocato started through the program `peak_memory_run`
// (platform/test_support), which gives the run's peak resident memory: the
// peak this process can read of its own child includes its own.
ProcessResult run_vocato_measuring_memory(const std::filesystem::path& peak_memory_run,
                                          const std::vector<std::string>& arguments);

// A headless run: the keys are written to a file in `home`, the snapshots
// are returned in `screens`.
struct HeadlessRun {
  ProcessResult result;
  std::string screens;
};
// The run's files (its home, the keys, the snapshots) are kept in `scratch`;
// `file_size_limit` is passed on to run_vocato.
HeadlessRun run_headless(const ScratchDirectory& scratch, const std::string& keys,
                         bool attributes = false, const std::string& clock = "2026-12-22 10:30:00",
                         std::optional<std::uint64_t> file_size_limit = std::nullopt);

// The snapshots of a --screens file, each as its heading and its 25 rows.
struct Snapshot {
  std::string heading;
  std::vector<std::string> rows;
  std::vector<std::string> attributes;
};
std::vector<Snapshot> parse_snapshots(const std::string& screens, bool attributes = false);
// The rows of a snapshot as one text, each row ended by a line feed.
std::string screen_text(const Snapshot& snapshot);

// The keys of a first run up to the main menu: the title, the configuration
// (date kept, drive A, single sheets, colour kept), a new person "Ann Lee"
// filed as LEE, and the catalogs as they are.
inline constexpr const char* first_run_to_main_menu =
    "<Space>"
    "<Enter><Enter><Enter>an<Enter>"
    "C"
    "S<Enter>Ann Lee<Enter>LEE<Enter>"
    "C";
// A first run and Quit in the main menu.
inline const std::string first_run_keys = std::string(first_run_to_main_menu) + "Q";

// Number of Unicode characters in a UTF-8 text.
std::size_t utf8_length(const std::string& text);

}  // namespace vocato::testing
