// A home that cannot be written (a read-only disk, a locked share): the run
// can still be started, looked at and left.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/test_support/mounts.h"
#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;

class ReadOnlyHome : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(run_headless(home_, first_run_keys).result.status, 0);
    read_only_.emplace(home_.path() / "home");
    if (!read_only_->read_only()) GTEST_SKIP() << read_only_->why_not();
  }

  ScratchDirectory home_;
  std::optional<platform::test::ReadOnlyTree> read_only_;
};

TEST_F(ReadOnlyHome, ShowsThePersonsAndIsLeftWithoutAWriteProtectPrompt) {
  // The title, Continue, and Quit to DOS from the person list.
  const HeadlessRun run = run_headless(home_, "<Space>CQ");
  EXPECT_EQ(run.result.status, 0) << run.result.error_output;
  const auto snapshots = parse_snapshots(run.screens);
  ASSERT_GE(snapshots.size(), 3u);
  EXPECT_NE(screen_text(snapshots.back()).find(" LEE "), std::string::npos)
      << screen_text(snapshots.back());
  for (const Snapshot& snapshot : snapshots) {
    EXPECT_EQ(screen_text(snapshot).find("write-protect"), std::string::npos)
        << screen_text(snapshot);
  }
}

TEST_F(ReadOnlyHome, AStepThatMustWriteAsksForTheDataDriveByItsLetter) {
  // Choosing LEE and Continue on the catalogs writes them back into its header.
  const HeadlessRun run = run_headless(home_, "<Space>CS<Enter>C");
  EXPECT_EQ(run.result.status, 3) << run.result.error_output;
  const auto snapshots = parse_snapshots(run.screens);
  ASSERT_FALSE(snapshots.empty());
  EXPECT_NE(snapshots.back().rows[22].find(
                "Please remove the write-protect tab from the diskette in drive A"),
            std::string::npos)
      << screen_text(snapshots.back());
  // The prompt comes back after each key; Ctrl-C leaves it and ends the run.
  EXPECT_EQ(run_headless(home_, "<Space>CS<Enter>Ckk<Ctrl-C>").result.status, 1);
}

}  // namespace
}  // namespace vocato::testing
