#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/curses/test_support/ansi_capture.h"

namespace vocato::tmux_test {

// A text quoted for the shell.
std::string shell_quote(const std::string& text);
// Waits up to `limit` for `done` to hold, polling.
bool wait_until(const std::function<bool()>& done,
                std::chrono::milliseconds limit = std::chrono::seconds(5));
// The first of tmux-256color and screen-256color that terminfo knows, or "".
std::string tmux_terminal_type();
bool tmux_installed();

// One tmux server of its own, with one 80x25 session "pane" running a shell
// command line; the server and its directory are removed afterwards.
class TmuxPane {
 public:
  // `command` runs in `/bin/sh` inside the pane with TERM set to `term`.
  TmuxPane(const std::filesystem::path& directory, const std::string& name, const std::string& term,
           const std::string& command);
  ~TmuxPane();
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  std::string tmux(std::initializer_list<std::string> args) const;
  // Sends tmux key names ("Enter", "Up", "C-c") or literal text with `literal`.
  void send_keys(const std::string& keys, bool literal = false) const;
  std::string screen_text() const;
  bool wait_for_text(const std::string& text,
                     std::chrono::milliseconds limit = std::chrono::seconds(5)) const;
  std::vector<platform::CapturedRow> capture_with_colours() const;
  // "cursor visible, alternate screen on" as two flags, e.g. "0 1".
  std::string pane_modes() const;

 private:
  std::filesystem::path directory_;
  std::string socket_;
};

}  // namespace vocato::tmux_test
