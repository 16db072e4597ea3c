#include "platform/curses/test_support/tmux_pane.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

namespace vocato::tmux_test {

namespace fs = std::filesystem;

namespace {

// Output of a shell command line; an empty string when it fails.
std::string run(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

int next_pane_number() {
  static std::atomic<int> panes{0};
  return ++panes;
}

bool terminfo_exists(const std::string& name) {
  std::vector<fs::path> dirs;
  if (const char* own = std::getenv("TERMINFO")) dirs.emplace_back(own);
  if (const char* home = std::getenv("HOME")) dirs.push_back(fs::path(home) / ".terminfo");
  for (const char* dir :
       {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo", "/usr/lib/terminfo"}) {
    dirs.emplace_back(dir);
  }
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(name[0]));
  std::error_code error;
  for (const fs::path& dir : dirs) {
    if (fs::exists(dir / name.substr(0, 1) / name, error) || fs::exists(dir / hex / name, error)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string shell_quote(const std::string& text) {
  std::string quoted = "'";
  for (char ch : text) {
    if (ch == '\'') {
      quoted += "'\\''";
    } else {
      quoted += ch;
    }
  }
  return quoted + "'";
}

bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return done();
}

std::string tmux_terminal_type() {
  for (const char* name : {"tmux-256color", "screen-256color"}) {
    if (terminfo_exists(name)) return name;
  }
  return {};
}

bool tmux_installed() {
  return std::system("command -v tmux >/dev/null 2>&1") == 0;
}

TmuxPane::TmuxPane(const fs::path& directory, const std::string& name, const std::string& term,
                   const std::string& command)
    // A socket path has a length limit of about a hundred bytes: the test's
    // name goes in as a short hash, so long test names still get a pane.
    // Each pane has a server of its own: a test that starts a second pane
    // never reaches the first one's server while it is still shutting down.
    : directory_(directory),
      socket_("vocato-" + std::to_string(getpid()) + "-" +
              std::to_string(std::hash<std::string>{}(name) % 1000000007U) + "-" +
              std::to_string(next_pane_number())) {
  tmux({"new-session", "-d", "-s", "pane", "-x", "80", "-y", "25",
        "env TERM=" + term + " LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c " + shell_quote(command)});
}

TmuxPane::~TmuxPane() {
  tmux({"kill-server"});
}

std::string TmuxPane::tmux(std::initializer_list<std::string> args) const {
  // TMUX_TMPDIR puts the server's socket in the test's own directory.
  std::string command =
      "env -u TMUX LC_ALL=C.UTF-8 TMUX_TMPDIR=" + shell_quote(directory_.string()) + " tmux -L " +
      shell_quote(socket_) + " -f /dev/null";
  for (const std::string& arg : args) command += " " + shell_quote(arg);
  return run(command + " 2>/dev/null");
}

void TmuxPane::send_keys(const std::string& keys, bool literal) const {
  if (literal) {
    tmux({"send-keys", "-t", "pane", "-l", keys});
  } else {
    tmux({"send-keys", "-t", "pane", keys});
  }
}

std::string TmuxPane::screen_text() const {
  return tmux({"capture-pane", "-p", "-t", "pane"});
}

bool TmuxPane::wait_for_text(const std::string& text, std::chrono::milliseconds limit) const {
  return wait_until([&] { return screen_text().find(text) != std::string::npos; }, limit);
}

std::vector<platform::CapturedRow> TmuxPane::capture_with_colours() const {
  return platform::parse_capture(tmux({"capture-pane", "-p", "-e", "-N", "-t", "pane"}));
}

std::string TmuxPane::pane_modes() const {
  std::string modes =
      tmux({"display-message", "-p", "-t", "pane", "#{cursor_flag} #{alternate_on}"});
  while (!modes.empty() && modes.back() == '\n') modes.pop_back();
  return modes;
}

}  // namespace vocato::tmux_test
