/*
 * Starts the program under test as a child process, waits for it and returns its exit status with
 * what it wrote. The run functions build an argument list that ends up in run_program, which sends
 * both outputs to scratch files and reads them back after the child has ended. A headless run adds
 * a keys file and a screens file, and parse_snapshots cuts the text of the latter into screens.
 * The file size limit belongs to the whole process, so other threads share it during a limited
 * spawn.
 */
#include "vocato_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

extern char** environ;

namespace vocato::testing {

namespace fs = std::filesystem;

namespace {

// Runs `argv` (a program and its arguments) with standard input from
// /dev/null and its outputs kept, and waits for it.
ProcessResult run_program(std::vector<std::string> argv,
                          std::optional<std::uint64_t> file_size_limit) {
  // Files hold any amount of output, while a pipe could fill and block the child as this process
  // sits in waitpid. The directory must outlive the reads at the end.
  const ScratchDirectory scratch;
  const fs::path output_file = scratch.path() / "stdout";
  const fs::path error_file = scratch.path() / "stderr";
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers lead into the strings of argv, so argv must stay unchanged until the spawn. The
  // closing null pointer marks the end of the list for the child.
  for (auto& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output_file.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, error_file.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  ProcessResult result;
  // The child takes the limit with it; this process has it only while spawning.
  struct rlimit own_limit {};
  ::getrlimit(RLIMIT_FSIZE, &own_limit);
  if (file_size_limit) {
    // Only the soft limit is lowered. The hard limit stays, so the old soft value can be restored
    // without special rights.
    struct rlimit limit = own_limit;
    limit.rlim_cur = static_cast<rlim_t>(*file_size_limit);
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  if (file_size_limit) ::setrlimit(RLIMIT_FSIZE, &own_limit);
  // A failed spawn leaves the status at its default of -1, the same value as an end by signal.
  if (spawned == 0) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  result.output = read_file(output_file);
  result.error_output = read_file(error_file);
  return result;
}

}  // namespace

ProcessResult run_vocato(const std::vector<std::string>& arguments,
                         std::optional<std::uint64_t> file_size_limit) {
  return run_vocato_binary(VOCATO_BINARY, arguments, file_size_limit);
}

ProcessResult run_vocato_binary(const fs::path& binary, const std::vector<std::string>& arguments,
                                std::optional<std::uint64_t> file_size_limit) {
  std::vector<std::string> argv{binary.string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return run_program(std::move(argv), file_size_limit);
}

ProcessResult run_vocato_measuring_memory(const fs::path& peak_memory_run,
                                          const std::vector<std::string>& arguments) {
  const ScratchDirectory scratch;
  const fs::path report = scratch.path() / "peak";
  // The measuring program comes first, then its report file, then the command it is to run.
  std::vector<std::string> argv{peak_memory_run.string(), report.string(), VOCATO_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  ProcessResult result = run_program(std::move(argv), std::nullopt);
  const std::string peak = read_file(report);
  // An empty report counts as 0, since std::stod throws on text without a number.
  result.peak_resident_kib = peak.empty() ? 0 : std::stod(peak);
  return result;
}

HeadlessRun run_headless(const ScratchDirectory& scratch, const std::string& keys, bool attributes,
                         const std::string& clock, std::optional<std::uint64_t> file_size_limit) {
  const fs::path keys_file = scratch.path() / "keys.txt";
  const fs::path screens_file = scratch.path() / "screens.txt";
  write_file(keys_file, keys);
  std::vector<std::string> arguments{"--home",    (scratch.path() / "home").string(),
                                     "--keys",    keys_file.string(),
                                     "--screens", screens_file.string(),
                                     "--clock",   clock};
  if (attributes) arguments.emplace_back("--attrs");
  HeadlessRun run;
  run.result = run_vocato(arguments, file_size_limit);
  run.screens = read_file(screens_file);
  return run;
}

std::vector<Snapshot> parse_snapshots(const std::string& screens, bool attributes) {
  std::vector<Snapshot> snapshots;
  std::istringstream in(screens);
  std::string line;
  while (std::getline(in, line)) {
    // Lines outside a snapshot are passed over until the next heading.
    if (line.rfind("=== screen ", 0) != 0) continue;
    Snapshot snapshot;
    snapshot.heading = line;
    // The row count is tested before the read, so the line after the 25th row stays in the stream
    // for the next loop.
    for (int row = 0; row < 25 && std::getline(in, line); ++row) snapshot.rows.push_back(line);
    for (int row = 0; attributes && row < 25 && std::getline(in, line); ++row) {
      snapshot.attributes.push_back(line);
    }
    snapshots.push_back(std::move(snapshot));
  }
  return snapshots;
}

std::string screen_text(const Snapshot& snapshot) {
  std::string text;
  for (const auto& row : snapshot.rows) text += row + "\n";
  return text;
}

std::size_t utf8_length(const std::string& text) {
  std::size_t length = 0;
  for (const char c : text) {
    // Bytes of the form 10xxxxxx continue a character and are not counted: C3 A9 adds one for C3
    // and none for A9.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++length;
  }
  return length;
}

}  // namespace vocato::testing
