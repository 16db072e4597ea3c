// Runs the curses demo in a detached tmux pane (a real terminal) and checks
// what the pane shows while it runs and after it ends.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/curses/test_support/ansi_capture.h"
#include "platform/curses/test_support/tmux_pane.h"
#include "platform/test_support/scratch_directory.h"

namespace vocato::platform {
namespace {

namespace fs = std::filesystem;
namespace testing_support = vocato::tmux_test;

// Terminal colour numbers as tmux reports them.
constexpr int black = 0;
constexpr int red = 1;
constexpr int blue = 4;
constexpr int light_grey = 7;
constexpr int bright_yellow = 11;

using testing_support::shell_quote;
using testing_support::wait_until;
using vocato::testing::read_file;

class CursesDemoInTmux : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing_support::tmux_installed()) GTEST_SKIP() << "tmux not installed";
    const std::string term = testing_support::tmux_terminal_type();
    if (term.empty()) GTEST_SKIP() << "no tmux-256color or screen-256color terminfo entry";
    // The demo's own pid goes to a file (exec keeps it); the shell around it
    // reports the exit status and the terminal modes before and after.
    const std::string demo = "echo $$ > " + shell_quote((dir_ / "pid").string()) + "; exec " +
                             shell_quote(VOCATO_CURSES_DEMO);
    const std::string pane = "stty -g > " + shell_quote((dir_ / "before").string()) + "; sh -c " +
                             shell_quote(demo) + "; echo \"DEMO-EXIT $?\"; stty -g > " +
                             shell_quote((dir_ / "after").string()) + "; sleep 60";
    pane_.emplace(dir_, ::testing::UnitTest::GetInstance()->current_test_info()->name(), term,
                  pane);
  }

  void TearDown() override { pane_.reset(); }

  std::string screen_text() const { return pane_->screen_text(); }
  std::string pane_modes() const { return pane_->pane_modes(); }
  bool wait_for_text(const std::string& text) const { return pane_->wait_for_text(text); }
  std::vector<CapturedRow> capture_with_colours() const { return pane_->capture_with_colours(); }
  void send(const std::string& key) const { pane_->send_keys(key); }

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

  const vocato::testing::ScratchDirectory scratch_;
  const fs::path& dir_ = scratch_.path();
  std::optional<testing_support::TmuxPane> pane_;
};

TEST_F(CursesDemoInTmux, DrawsThePictureAndEndsOnAKeyRestoringTheTerminal) {
  ASSERT_TRUE(wait_for_text("Press any key")) << screen_text();
  EXPECT_EQ(picture_differences(), "");
  EXPECT_EQ(pane_modes(), "0 1");  // cursor hidden, alternate screen

  // Ctrl-C is an ordinary key (raw mode), so the demo ends normally.
  send("C-c");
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
  pane_->tmux({"resize-window", "-t", "pane", "-x", "60", "-y", "20"});
  ASSERT_TRUE(wait_for_text("(now 60x20)")) << screen_text();
  EXPECT_NE(screen_text().find("Please enlarge this terminal"), std::string::npos) << screen_text();
  // A key typed now must not reach the demo (it would end it).
  send("x");
  pane_->tmux({"resize-window", "-t", "pane", "-x", "79", "-y", "30"});
  ASSERT_TRUE(wait_for_text("(now 79x30)")) << screen_text();

  pane_->tmux({"resize-window", "-t", "pane", "-x", "80", "-y", "25"});
  ASSERT_TRUE(wait_for_text("Press any key")) << screen_text();
  EXPECT_EQ(picture_differences(), "");
  send("Up");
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

class CursesDemoKeys : public CursesDemoInTmux, public ::testing::WithParamInterface<TypedKey> {};

TEST_P(CursesDemoKeys, ArrivesAsSystemCode) {
  ASSERT_TRUE(wait_for_text("Press any key")) << screen_text();
  send(GetParam().tmux_name);
  ASSERT_TRUE(wait_for_text("DEMO-EXIT 0")) << screen_text();
  EXPECT_NE(screen_text().find(std::string(GetParam().printed) + "\n"), std::string::npos)
      << screen_text();
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, CursesDemoKeys,
    ::testing::Values(TypedKey{"Escape", "Escape", "KEY 27"}, TypedKey{"Enter", "Enter", "KEY 13"},
                      TypedKey{"Backspace", "BSpace", "KEY 8"}, TypedKey{"Tab", "Tab", "KEY 9"},
                      TypedKey{"Up", "Up", "KEY 0 72"},
                      TypedKey{"PageDown", "PageDown", "KEY 0 81"},
                      TypedKey{"Delete", "DC", "KEY 0 83"}, TypedKey{"F1", "F1", "KEY 0 59"},
                      TypedKey{"F10", "F10", "KEY 0 68"}, TypedKey{"EAcute", "é", "KEY 130"}),
    [](const ::testing::TestParamInfo<TypedKey>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vocato::platform
