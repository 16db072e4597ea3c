/*
 * Checks that a home admits one HomeLock at a time and that a refusal tells who holds it. A flock
 * belongs to the open file and not to the process, so a second HomeLock in the same process is
 * refused as one elsewhere would be, and a test can play both sides. A child process is needed
 * just for the holder that dies.
 */
#include "platform/installation/home_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/test_support/mounts.h"
#include "platform/test_support/scratch_directory.h"

namespace vocato::platform {
namespace {

namespace fs = std::filesystem;

// The holder a refused lock names, or -1 when the lock was granted.
pid_t refused_by(const fs::path& home) {
  try {
    HomeLock second(home);
  } catch (const HomeInUse& in_use) {
    return in_use.holder();
  }
  // A lock granted here is released at the end of the try block, so asking does not keep the home
  // locked.
  return -1;
}

TEST(HomeLock, ASecondLockIsRefusedNamingTheHolderUntilTheFirstGoes) {
  testing::ScratchDirectory home;
  {
    HomeLock first(home.path());
    EXPECT_EQ(refused_by(home.path()), ::getpid());
    try {
      HomeLock second(home.path());
      ADD_FAILURE() << "a second lock was granted";
    } catch (const HomeInUse& in_use) {
      EXPECT_NE(std::string(in_use.what()).find("in use by process " + std::to_string(::getpid())),
                std::string::npos)
          << in_use.what();
    }
  }
  EXPECT_EQ(refused_by(home.path()), -1) << "the lock goes with its holder";
}

TEST(HomeLock, AHolderThatDiesLeavesNoStaleLock) {
  testing::ScratchDirectory home;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    HomeLock held(home.path());
    ::_exit(0);  // no destructor runs: only the kernel can let go
  }
  int status = 0;
  // Waiting makes sure the child has ended, and its lock with it, before the home is tried again.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(refused_by(home.path()), -1);
}

TEST(HomeLock, AReadOnlyHomeIsLockedWithOrWithoutItsLockFile) {
  for (const bool has_lock_file : {true, false}) {
    SCOPED_TRACE(has_lock_file ? "lock file there" : "no lock file");
    testing::ScratchDirectory home;
    // A temporary that locks and lets go at once but leaves its file behind; this has to happen
    // before the tree becomes read-only.
    if (has_lock_file) HomeLock(home.path());
    test::ReadOnlyTree read_only(home.path());
    if (!read_only.read_only()) GTEST_SKIP() << read_only.why_not();
    // An optional lets the lock be built inside the assertion and live on after it.
    std::optional<HomeLock> first;
    ASSERT_NO_THROW(first.emplace(home.path()));
    // Any holder will do, even 0 for one that could not be told; -1 would mean a second lock was
    // granted.
    EXPECT_NE(refused_by(home.path()), -1);
    EXPECT_EQ(fs::exists(home.path() / home_lock_file_name), has_lock_file);
  }
}

TEST(HomeLock, AHomeThatCannotBeOpenedIsAnError) {
  testing::ScratchDirectory base;
  EXPECT_THROW(HomeLock(base.path() / "missing"), std::runtime_error);
}

}  // namespace
}  // namespace vocato::platform
