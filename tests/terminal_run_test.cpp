// Runs vocato in a real terminal (a tmux pane) from the first screen through
// configuration, person and catalog choice to the main menu and out again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/curses/test_support/tmux_pane.h"
#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;
using tmux_test::shell_quote;

class TerminalRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tmux_test::tmux_installed()) GTEST_SKIP() << "tmux not installed";
    term_ = tmux_test::tmux_terminal_type();
    if (term_.empty()) GTEST_SKIP() << "no tmux-256color or screen-256color terminfo entry";
  }

  void start() {
    const std::string command = shell_quote(VOCATO_BINARY) + " --home " +
                                shell_quote((home_.path() / "home").string()) +
                                "; echo \"VOCATO-EXIT $?\"; sleep 60";
    pane_.emplace(home_.path(), ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                  term_, command);
  }

  // Sends keys and waits for `text` to appear.
  void step(const std::string& keys, const std::string& text, bool literal = false) {
    if (!keys.empty()) pane_->send_keys(keys, literal);
    ASSERT_TRUE(pane_->wait_for_text(text)) << "waiting for '" << text << "'\n"
                                            << pane_->screen_text();
  }

  ScratchDirectory home_;
  std::string term_;
  std::optional<tmux_test::TmuxPane> pane_;
};

TEST_F(TerminalRun, FirstRunReachesTheMainMenuAndQuits) {
  start();
  ASSERT_NO_FATAL_FAILURE(step("", "Press any key to continue"));
  const std::string title = pane_->screen_text();
  EXPECT_NE(title.find("╔"), std::string::npos) << title;
  EXPECT_NE(title.find("V o c a t o !"), std::string::npos) << title;

  ASSERT_NO_FATAL_FAILURE(step("Space", "S Y S T E M  C O N F I G U R A T I O N"));
  // The first run asks for everything: date kept, drive A, single sheets, colour kept.
  for (const char* key : {"Enter", "Enter", "Enter"}) pane_->send_keys(key);
  pane_->send_keys("an", true);
  ASSERT_NO_FATAL_FAILURE(step("Enter", "Continue"));
  ASSERT_NO_FATAL_FAILURE(step("C", "Filenames:", true));
  ASSERT_NO_FATAL_FAILURE(step("S", "New File", true));
  ASSERT_NO_FATAL_FAILURE(step("Enter", "Enter Name EXACTLY"));
  pane_->send_keys("Ann Lee", true);
  ASSERT_NO_FATAL_FAILURE(step("Enter", "Enter Name for future file retrieval"));
  pane_->send_keys("LEE", true);
  ASSERT_NO_FATAL_FAILURE(step("Enter", "Available Catalogs:"));
  ASSERT_NO_FATAL_FAILURE(step("C", "Main Menu", true));

  const std::string menu = pane_->screen_text();
  EXPECT_NE(menu.find("For Ann Lee"), std::string::npos) << menu;
  EXPECT_NE(menu.find("F1 for HELP"), std::string::npos) << menu;
  // The light bar on the first item: yellow on red.
  const auto rows = pane_->capture_with_colours();
  ASSERT_GE(rows.size(), 9u);
  ASSERT_GE(rows[8].size(), 26u);
  EXPECT_EQ(rows[8][25].text, "A");
  EXPECT_EQ(rows[8][25].fg, 11);
  EXPECT_EQ(rows[8][25].bg, 1);

  ASSERT_NO_FATAL_FAILURE(step("Q", "VOCATO-EXIT 0", true));
  EXPECT_EQ(pane_->pane_modes(), "1 0") << "cursor visible, normal screen after the run";
  EXPECT_TRUE(fs::exists(home_.path() / "home" / "A" / "LEE.DMO"));
}

}  // namespace
}  // namespace vocato::testing
