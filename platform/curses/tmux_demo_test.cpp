// Runs the curses demo in a detached tmux pane (a real terminal) and checks
// what the pane shows while it runs and after it ends.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/curses/ansi_capture.h"

namespace vocato::platform {
namespace {

namespace fs = std::filesystem;

// Terminal colour numbers as tmux reports them.
constexpr int black = 0;
constexpr int red = 1;
constexpr int blue = 4;
constexpr int light_grey = 7;
constexpr int bright_yellow = 11;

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

std::string read_file(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool wait_until(const std::function<bool()>& done) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return done();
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

class CursesDemoInTmux : public testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux not installed";
    for (const char* name : {"tmux-256color", "screen-256color"}) {
      if (terminfo_exists(name)) {
        term_ = name;
        break;
      }
    }
    if (term_.empty()) GTEST_SKIP() << "no tmux-256color or screen-256color terminfo entry";
    std::string pattern = (fs::path(testing::TempDir()) / "vocato_curses_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The socket is a file name: one per test and process, without the '/'
    // of parameterised test names.
    socket_ = "vocato-curses-test-" + std::to_string(getpid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& ch : socket_) {
      if (ch == '/') ch = '_';
    }

    // The demo's own pid goes to a file (exec keeps it); the shell around it
    // reports the exit status and the terminal modes before and after.
    std::string demo = "echo $$ > " + shell_quote((dir_ / "pid").string()) + "; exec " +
                       shell_quote(VOCATO_CURSES_DEMO);
    std::string pane = "stty -g > " + shell_quote((dir_ / "before").string()) +
                       "; env TERM=" + term_ + " LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c " +
                       shell_quote(demo) + "; echo \"DEMO-EXIT $?\"; stty -g > " +
                       shell_quote((dir_ / "after").string()) + "; sleep 60";
    tmux({"new-session", "-d", "-s", "demo", "-x", "80", "-y", "25", pane});
    started_ = true;
  }

  void TearDown() override {
    if (started_) tmux({"kill-server"});
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
  }

  std::string tmux(std::initializer_list<std::string> args) const {
    // TMUX_TMPDIR puts the server's socket in the test's own directory.
    std::string command = "env -u TMUX LC_ALL=C.UTF-8 TMUX_TMPDIR=" + shell_quote(dir_.string()) +
                          " tmux -L " + shell_quote(socket_) + " -f /dev/null";
    for (const std::string& arg : args) command += " " + shell_quote(arg);
    return run(command + " 2>/dev/null");
  }

  std::string screen_text() const { return tmux({"capture-pane", "-p", "-t", "demo"}); }

  // "cursor visible, alternate screen on" as two flags, e.g. "0 1".
  std::string pane_modes() const {
    std::string modes =
        tmux({"display-message", "-p", "-t", "demo", "#{cursor_flag} #{alternate_on}"});
    while (!modes.empty() && modes.back() == '\n') modes.pop_back();
    return modes;
  }

  bool wait_for_text(const std::string& text) const {
    return wait_until([&] { return screen_text().find(text) != std::string::npos; });
  }

  std::vector<CapturedRow> capture_with_colours() const {
    return parse_capture(tmux({"capture-pane", "-p", "-e", "-N", "-t", "demo"}));
  }

  // Compares the pane with the demo's picture; returns the first few
  // differences, one a line, so a fault shows once rather than per cell.
  std::string picture_differences() const {
    std::vector<CapturedRow> rows = capture_with_colours();
    if (rows.size() < 25) return "only " + std::to_string(rows.size()) + " rows captured";
    for (const CapturedRow& row : rows) {
      if (row.size() < 80) return "a row of only " + std::to_string(row.size()) + " cells";
    }
    std::ostringstream out;
    int differences = 0;
    auto expect = [&](int row, int col, const std::string& ch, int fg, int bg) {
      const CapturedCell& c = rows[row - 1][col - 1];
      if (c.text == ch && c.fg == fg && c.bg == bg) return;
      if (++differences > 5) return;
      out << "row " << row << " col " << col << ": '" << c.text << "' " << c.fg << " on " << c.bg
          << ", expected '" << ch << "' " << fg << " on " << bg << "\n";
    };
    auto expect_text = [&](int row, int col, const std::string& text, int fg, int bg) {
      std::size_t i = 0;
      while (i < text.size()) {
        std::size_t length = (static_cast<unsigned char>(text[i]) >= 0xE0) ? 3 : 1;
        expect(row, col++, text.substr(i, length), fg, bg);
        i += length;
      }
    };

    // The frame: rows 2-20, columns 10-71, blue on black.
    expect(2, 10, "╔", blue, black);
    expect(2, 71, "╗", blue, black);
    expect(20, 10, "╚", blue, black);
    expect(20, 71, "╝", blue, black);
    for (int col = 11; col <= 70; ++col) {
      expect(2, col, "═", blue, black);
      expect(20, col, "═", blue, black);
    }
    for (int row = 3; row <= 19; ++row) {
      expect(row, 10, "║", blue, black);
      expect(row, 71, "║", blue, black);
    }
    expect_text(5, 30, "Vocato! terminal check", light_grey, black);
    // The light bar, yellow on red, with plain text colours either side.
    expect_text(11, 35, " ", light_grey, black);
    expect_text(11, 36, " Continue ", bright_yellow, red);
    expect_text(11, 46, " ", light_grey, black);
    expect_text(14, 38, "↑↓→←", light_grey, black);
    expect_text(23, 3, "Press any key to end the demo.", bright_yellow, black);
    // The status line reaches the bottom-right cell.
    expect_text(25, 1, " Vocato! ", black, light_grey);
    expect(25, 80, " ", black, light_grey);
    return out.str();
  }

  // The shell after the demo: normal screen, cursor shown, modes as before.
  void expect_terminal_restored() const {
    EXPECT_EQ(pane_modes(), "1 0");
    EXPECT_EQ(screen_text().find("╔"), std::string::npos);
    ASSERT_TRUE(wait_until([&] { return fs::exists(dir_ / "after"); }));
    ASSERT_TRUE(wait_until([&] { return !read_file(dir_ / "after").empty(); }));
    EXPECT_EQ(read_file(dir_ / "after"), read_file(dir_ / "before"));
  }

  std::string term_;
  fs::path dir_;
  std::string socket_;
  bool started_ = false;
};

TEST_F(CursesDemoInTmux, DrawsThePictureAndEndsOnAKeyRestoringTheTerminal) {
  ASSERT_TRUE(wait_for_text("Press any key")) << screen_text();
  EXPECT_EQ(picture_differences(), "");
  EXPECT_EQ(pane_modes(), "0 1");  // cursor hidden, alternate screen

  // Ctrl-C is an ordinary key (raw mode), so the demo ends normally.
  tmux({"send-keys", "-t", "demo", "C-c"});
  ASSERT_TRUE(wait_for_text("DEMO-EXIT 0")) << screen_text();
  EXPECT_NE(screen_text().find("KEY 3\n"), std::string::npos) << screen_text();
  expect_terminal_restored();
}

TEST_F(CursesDemoInTmux, SigtermRestoresTheTerminal) {
  ASSERT_TRUE(wait_for_text("Press any key")) << screen_text();
  ASSERT_TRUE(wait_until([&] { return !read_file(dir_ / "pid").empty(); }));
  pid_t pid = std::stoi(read_file(dir_ / "pid"));
  ASSERT_EQ(kill(pid, SIGTERM), 0);
  ASSERT_TRUE(wait_for_text("DEMO-EXIT 143")) << screen_text();
  expect_terminal_restored();
}

TEST_F(CursesDemoInTmux, SmallTerminalAsksToEnlargeDropsKeysAndRedraws) {
  ASSERT_TRUE(wait_for_text("Press any key")) << screen_text();
  tmux({"resize-window", "-t", "demo", "-x", "60", "-y", "20"});
  ASSERT_TRUE(wait_for_text("(now 60x20)")) << screen_text();
  EXPECT_NE(screen_text().find("Please enlarge this terminal"), std::string::npos) << screen_text();
  // A key typed now must not reach the demo (it would end it).
  tmux({"send-keys", "-t", "demo", "x"});
  tmux({"resize-window", "-t", "demo", "-x", "79", "-y", "30"});
  ASSERT_TRUE(wait_for_text("(now 79x30)")) << screen_text();

  tmux({"resize-window", "-t", "demo", "-x", "80", "-y", "25"});
  ASSERT_TRUE(wait_for_text("Press any key")) << screen_text();
  EXPECT_EQ(picture_differences(), "");
  tmux({"send-keys", "-t", "demo", "Up"});
  ASSERT_TRUE(wait_for_text("DEMO-EXIT 0")) << screen_text();
  EXPECT_NE(screen_text().find("KEY 0 72\n"), std::string::npos) << screen_text();
}

// Keys as tmux sends them from a real keyboard, through terminfo and curses.
struct TypedKey {
  const char* name;
  const char* tmux_name;
  const char* printed;  // the demo's report of the codes it got
};

// GoogleTest finds the printer by this name; it shows the case name in output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const TypedKey& key, std::ostream* out) {
  *out << key.name;
}

class CursesDemoKeys : public CursesDemoInTmux, public testing::WithParamInterface<TypedKey> {};

TEST_P(CursesDemoKeys, ArrivesAsSystemCode) {
  ASSERT_TRUE(wait_for_text("Press any key")) << screen_text();
  tmux({"send-keys", "-t", "demo", GetParam().tmux_name});
  ASSERT_TRUE(wait_for_text("DEMO-EXIT 0")) << screen_text();
  EXPECT_NE(screen_text().find(std::string(GetParam().printed) + "\n"), std::string::npos)
      << screen_text();
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, CursesDemoKeys,
    testing::Values(TypedKey{"Escape", "Escape", "KEY 27"}, TypedKey{"Enter", "Enter", "KEY 13"},
                    TypedKey{"Backspace", "BSpace", "KEY 8"}, TypedKey{"Tab", "Tab", "KEY 9"},
                    TypedKey{"Up", "Up", "KEY 0 72"}, TypedKey{"PageDown", "PageDown", "KEY 0 81"},
                    TypedKey{"Delete", "DC", "KEY 0 83"}, TypedKey{"F1", "F1", "KEY 0 59"},
                    TypedKey{"F10", "F10", "KEY 0 68"}, TypedKey{"EAcute", "é", "KEY 130"}),
    [](const testing::TestParamInfo<TypedKey>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vocato::platform
