#include "platform/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/cp437.h"
#include "platform/platform_error.h"

extern char** environ;

namespace vocato::platform {

void Printer::send(std::string_view bytes) {
  if (faults_ != nullptr) {
    if (const auto number = faults_->fault_for(Operation::print, "PRN")) {
      throw PlatformError(*number, "injected printer fault");
    }
  }
  port_->send(bytes);
}

void Printer::print(std::string_view text) {
  send(text);
  column_ += static_cast<int>(text.size());
}

void Printer::tab_to(int column) {
  if (column_ == column) return;
  if (column_ > column) {
    print(" ");
    return;
  }
  print(std::string(static_cast<std::size_t>(column - column_), ' '));
}

void Printer::line_end() {
  send("\r\n");
  column_ = 1;
}

void Printer::form_feed() {
  send("\f");
  column_ = 1;
}

void Printer::end_job() {
  port_->end_job();
}

void SpoolFilePort::send(std::string_view bytes) {
  std::ofstream out(path_, std::ios::binary | std::ios::app);
  if (!out) throw PlatformError(error_number::device_fault, "cannot open spool " + path_.string());
  const std::string text = cp437_printable_to_utf8(bytes);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  if (!out) throw PlatformError(error_number::device_fault, "cannot write spool " + path_.string());
}

std::string SpoolFilePort::where_pages_go() const {
  return "Printed to " + path_.filename().string() + " in " + path_.parent_path().string();
}

namespace {

// A started command and our end of the pipe to it.
struct PipedChild {
  pid_t pid = -1;
  int fd = -1;
};

// Starts `argv` (looked up on PATH, no shell) with one end of a pipe as its
// standard input (`feed`) or its standard output, the other streams on
// /dev/null. pid -1 when it could not be started.
PipedChild spawn_piped(const std::vector<std::string>& argv, bool feed) {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return {};
  const int child_end = feed ? pipe_fds[0] : pipe_fds[1];
  const int our_end = feed ? pipe_fds[1] : pipe_fds[0];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, child_end, feed ? STDIN_FILENO : STDOUT_FILENO);
  if (feed) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(child_end);
  if (spawned != 0) {
    ::close(our_end);
    return {};
  }
  return PipedChild{pid, our_end};
}

// Waits for a child; its exit status, or -1 when it did not exit normally.
int wait_for(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs `argv` with `input` on its standard input; returns its exit status,
// or -1 when it could not be started.
int run_with_input(const std::vector<std::string>& argv, std::string_view input) {
  const PipedChild child = spawn_piped(argv, true);
  if (child.pid < 0) return -1;
  // A printer command that stops reading must not kill us with SIGPIPE.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &previous);
  std::size_t done = 0;
  while (done < input.size()) {
    const ssize_t put = ::write(child.fd, input.data() + done, input.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += static_cast<std::size_t>(put);
  }
  ::close(child.fd);
  ::sigaction(SIGPIPE, &previous, nullptr);
  return wait_for(child.pid);
}

// Runs `argv` and returns its standard output.
std::string run_for_output(const std::vector<std::string>& argv) {
  const PipedChild child = spawn_piped(argv, false);
  std::string output;
  if (child.pid < 0) return output;
  std::array<char, 512> buffer{};
  ssize_t got = 0;
  while ((got = ::read(child.fd, buffer.data(), buffer.size())) != 0) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    output.append(buffer.data(), static_cast<std::size_t>(got));
  }
  ::close(child.fd);
  wait_for(child.pid);
  return output;
}

}  // namespace

PrintCommandPort::~PrintCommandPort() {
  try {
    end_job();
  } catch (const PlatformError&) {
    // The run is ending; there is nobody left to ask to ready the printer.
  }
}

void PrintCommandPort::send(std::string_view bytes) {
  job_ += bytes;
}

void PrintCommandPort::end_job() {
  if (job_.empty()) return;
  std::vector<std::string> argv{"lp", "-s"};
  if (!destination_.empty()) argv.insert(argv.end(), {"-d", destination_});
  if (run_with_input(argv, cp437_printable_to_utf8(job_)) != 0) {
    throw PlatformError(error_number::device_fault, "print command failed");
  }
  job_.clear();
}

std::string PrintCommandPort::where_pages_go() const {
  if (destination_.empty()) return "Sent to the default printer";
  return "Sent to printer " + destination_;
}

std::string default_print_destination() {
  // lpstat prints "system default destination: NAME" when one is set.
  const std::string output = run_for_output({"lpstat", "-d"});
  const auto colon = output.find(": ");
  if (output.find("default destination") == std::string::npos || colon == std::string::npos)
    return {};
  std::string name = output.substr(colon + 2);
  while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) name.pop_back();
  return name;
}

}  // namespace vocato::platform
