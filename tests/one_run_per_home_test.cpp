// Two runs on one home: the second is refused before it touches anything.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/installation/home_lock.h"
#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;

TEST(OneRunPerHome, ARunOnAHomeInUseIsRefusedAndTouchesNothing) {
  ScratchDirectory home;
  const fs::path root = home.path() / "home";
  fs::create_directories(root);
  // The lock belongs to the test's own process, so that is the id the message must name. It is a
  // named object because a temporary would be gone before the run starts.
  const platform::HomeLock held(root);

  const HeadlessRun run = run_headless(home, "<Space>C");
  // Status 3 would mean that the run had started and used up its keys.
  EXPECT_EQ(run.result.status, 2);
  EXPECT_NE(run.result.error_output.find("in use by process " + std::to_string(::getpid())),
            std::string::npos)
      << run.result.error_output;
  EXPECT_TRUE(run.screens.empty()) << "no program ran";
  EXPECT_FALSE(fs::exists(root / "SYSTEM"));
  EXPECT_FALSE(fs::exists(root / "vocato.conf"));
}

}  // namespace
}  // namespace vocato::testing
