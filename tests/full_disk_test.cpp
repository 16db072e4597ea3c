// A disk that is full, or a file-size limit: the run says so, keeps the
// message on the screen until a key, and ends with a status that is not 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/test_support/mounts.h"
#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;

// The last screen of a run, which its last key wait showed.
std::string last_screen(const HeadlessRun& run) {
  const auto snapshots = parse_snapshots(run.screens);
  return snapshots.empty() ? std::string() : screen_text(snapshots.back());
}

class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(run_headless(home_, first_run_keys).result.status, 0); }

  fs::path drive_a() const { return home_.path() / "home" / "A"; }

  ScratchDirectory home_;
};

TEST_F(FullDisk, AFileSizeLimitIsAFullDiskNotTheEndOfTheProcess) {
  // LEE, the catalogs as they are: the working skill table outgrows 4 KiB.
  // The run keeps no snapshots (they would pass the limit), so it shows
  // itself by its status: the fatal message waits for a key (3 when there is
  // none), then the run fails (1); a process ended by SIGXFSZ would give neither.
  constexpr std::uint64_t limit = 4096;
  const auto run_limited = [&](const std::string& keys) {
    write_file(home_.path() / "limited.keys", keys);
    return run_vocato({"--home", (home_.path() / "home").string(), "--keys",
                       (home_.path() / "limited.keys").string(), "--clock", "2026-12-22 10:30:00"},
                      limit)
        .status;
  };
  const std::string keys = "<Space>CS<Enter>C";
  EXPECT_EQ(run_limited(keys), 3);
  EXPECT_EQ(run_limited(keys + "k"), 1);
  for (const char* name : {"TMP.SKL", ".TMP.SKL.new", "SKILL.TBL", ".SKILL.TBL.new"}) {
    EXPECT_FALSE(fs::exists(drive_a() / name)) << name;
  }
}

TEST_F(FullDisk, ASnapshotThatCannotBeWrittenWholeEndsTheRun) {
  const struct {
    const char* what;
    std::string screens_file;
    std::optional<std::uint64_t> limit;
    const char* cause;
  } cases[] = {
      {"a full disk", "/dev/full", std::nullopt, "no space left"},
      // The title's snapshot fits, the configuration's does not.
      {"a file-size limit", (home_.path() / "screens.txt").string(), 4096, "file-size limit"},
  };
  write_file(home_.path() / "two.keys", "<Space><Enter>");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ProcessResult result =
        run_vocato({"--home", (home_.path() / "home").string(), "--keys",
                    (home_.path() / "two.keys").string(), "--screens", c.screens_file},
                   c.limit);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.error_output.find("cannot write the screens file"), std::string::npos)
        << result.error_output;
    EXPECT_NE(result.error_output.find(c.cause), std::string::npos) << result.error_output;
  }
}

// Drive A on a small tmpfs of its own that holds LEE's two files.
class SmallDriveA : public FullDisk {
 protected:
  void SetUp() override {
    FullDisk::SetUp();
    const std::string header = read_file(drive_a() / "LEE.DMO");
    const std::string catalog = read_file(drive_a() / "LEE.CAT");
    tmpfs_.emplace(drive_a(), 16 * 1024);
    if (!tmpfs_->mounted()) GTEST_SKIP() << tmpfs_->why_not();
    write_file(drive_a() / "LEE.DMO", header);
    write_file(drive_a() / "LEE.CAT", catalog);
  }

  std::optional<platform::test::SmallTmpfs> tmpfs_;
};

TEST_F(SmallDriveA, TheCapacityMessageWaitsForAKeyAndTheRunFails) {
  // Two of the four pages are free: 8192 bytes, less than the table needs.
  const HeadlessRun run = run_headless(home_, "<Space>CS<Enter>");
  EXPECT_EQ(run.result.status, 3) << "the message waits for a key";
  EXPECT_NE(last_screen(run).find("Your diskette has reached its maximum capacity."),
            std::string::npos)
      << last_screen(run);
  EXPECT_EQ(run_headless(home_, "<Space>CS<Enter>k").result.status, 1);
}

TEST_F(SmallDriveA, ANewPersonOnAFullDiskGetsTheDiskFullMessage) {
  fs::remove(drive_a() / "LEE.DMO");
  fs::remove(drive_a() / "LEE.CAT");
  {
    std::ofstream filler(drive_a() / "FILLER", std::ios::binary);
    const std::string page(4096, 'f');
    for (int i = 0; i < 8 && filler; ++i) filler << page << std::flush;
  }
  const HeadlessRun run = run_headless(home_, "<Space>CS<Enter>Ann Lee<Enter>ANNLEE<Enter>k");
  EXPECT_EQ(run.result.status, 1) << run.result.error_output;
  EXPECT_EQ(run.screens.find("INVALID FILENAME"), std::string::npos);
  EXPECT_NE(run.screens.find("*** Disk Full error *** *** on drive A ***"), std::string::npos)
      << last_screen(run);
  for (const auto& entry : fs::directory_iterator(drive_a())) {
    EXPECT_EQ(entry.path().filename(), "FILLER") << "nothing of the new person is left";
  }
}

}  // namespace
}  // namespace vocato::testing
