// A home set up badly or with hostile bytes: the run refuses it with a
// message a terminal can show safely, or treats a drive as not ready.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;

// Each case starts in a scratch home of its own, with either a bad vocato.conf or a bad key
// script, so nothing an earlier case left can influence the outcome.
TEST(HostileSetup, IsRefusedWithAnEscapedMessageBeforeAnythingRuns) {
  const struct {
    const char* what;
    // When empty, no vocato.conf is written and the fault lies in the keys alone. The NUL case
    // passes the length 17 (9 for "system = ", 7 for the name with its NUL, 1 for the newline),
    // because a plain literal would end at the NUL.
    std::string settings;
    std::string keys;
    // The doubled backslashes look for the visible characters \x1B, not for an ESC byte.
    std::string message_part;
  } cases[] = {
      {"terminal codes in a setting", "\x1b[2J\x1b]0;owned\x07 = x\n", "<Space>",
       "unknown setting '\\x1B[2J\\x1B]0;owned\\x07'"},
      {"a NUL byte in a path", std::string("system = SYS\0TEM\n", 17), "<Space>",
       "a NUL byte in 'system = SYS\\x00TEM'"},
      {"a program disk outside the home that is not there", "system = /nonexistent/vocato\n",
       "<Space>", "the program disk /nonexistent/vocato"},
      {"terminal codes in a key name", "", "<\x1b[31mred>", "unknown key <\\x1B[31mred>"},
      {"a huge key name", "", "<" + std::string(1 << 20, 'K') + ">",
       "unknown key <" + std::string(40, 'K') + "..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory home;
    if (!c.settings.empty()) write_file(home.path() / "home" / "vocato.conf", c.settings);
    const HeadlessRun run = run_headless(home, c.keys);
    EXPECT_EQ(run.result.status, 2);
    const std::string& message = run.result.error_output;
    EXPECT_NE(message.find(c.message_part), std::string::npos) << message;
    // This holds for the huge key name too: of its 1,048,576 letters the message may quote only
    // 40, followed by "...".
    EXPECT_LT(message.size(), 300u);
    for (const char byte : message) {
      if (byte != '\n') {
        // Where char is signed, a byte from 0x80 up would compare as negative and fail without the
        // cast.
        EXPECT_GE(static_cast<unsigned char>(byte), 0x20) << message;
      }
    }
    EXPECT_FALSE(fs::exists(home.path() / "home" / "SYSTEM"));
    EXPECT_FALSE(fs::exists("/nonexistent/vocato"));
  }
}

// A drive that cannot be made: the start-up error quotes the drive as a
// terminal can show it, escaped and cut short.
TEST(HostileSetup, ADriveThatCannotBeMadeIsQuotedEscapedAndCut) {
  // The first value leads below vocato.conf, itself a plain file, where no directory can be made.
  // The second is 1 MiB long, more than Linux accepts as a path.
  const struct {
    const char* what;
    std::string drive;
    std::string message_part;
  } cases[] = {
      {"terminal codes under a plain file", "vocato.conf/\x1b]0;owned\x07",
       "vocato.conf/\\x1B]0;owned\\x07'"},
      {"a huge value", std::string(1 << 20, 'D'), "DDDD..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory home;
    write_file(home.path() / "home" / "vocato.conf", "drive.A = " + c.drive + "\n");
    const HeadlessRun run = run_headless(home, "<Space>");
    EXPECT_EQ(run.result.status, 2);
    const std::string& message = run.result.error_output;
    EXPECT_NE(message.find("cannot create the directory"), std::string::npos) << message;
    EXPECT_NE(message.find(c.message_part), std::string::npos) << message;
    EXPECT_LT(message.size(), 400u);
    for (const char byte : message) {
      if (byte != '\n') {
        EXPECT_GE(static_cast<unsigned char>(byte), 0x20) << message;
      }
    }
  }
}

TEST(HostileSetup, ATerminalTypeThatCannotBeUsedIsQuotedEscaped) {
  ScratchDirectory home;
  const char* term = std::getenv("TERM");
  // Copied, since setenv may invalidate the pointer that getenv returned.
  const std::string kept = term != nullptr ? term : "";
  ::setenv("TERM", "\x1b]0;owned\x07", 1);
  const ProcessResult result = run_vocato({"--home", (home.path() / "home").string()});
  // Later runs inherit this process's environment, so TERM is put back, and a variable that was
  // unset is removed again and not left empty.
  if (term != nullptr) {
    ::setenv("TERM", kept.c_str(), 1);
  } else {
    ::unsetenv("TERM");
  }
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.error_output.find("(TERM=\\x1B]0;owned\\x07)"), std::string::npos)
      << result.error_output;
}

TEST(HostileSetup, ADriveThatIsAPlainFileIsNotReadyAlsoWhenConfigured) {
  ScratchDirectory home;
  const fs::path root = home.path() / "home";
  write_file(root / "SYSTEM" / "VIDODOZ.CNF", "ANC  ");
  write_file(root / "A", "a plain file");
  // The title, Continue, and the person list waits behind the drive prompt.
  const HeadlessRun run = run_headless(home, "<Space>C");
  // Status 3 means the keys ran out while the run was waiting for one, here at the drive prompt.
  ASSERT_EQ(run.result.status, 3) << run.result.error_output;
  const auto snapshots = parse_snapshots(run.screens);
  ASSERT_FALSE(snapshots.empty());
  EXPECT_NE(
      snapshots.back().rows[22].find("Please close the door or put the proper diskette in drive A"),
      std::string::npos)
      << run.screens.substr(run.screens.size() - 2100);
  // The run must not replace the user's file with a directory for the drive.
  EXPECT_EQ(read_file(root / "A"), "a plain file");
}

}  // namespace
}  // namespace vocato::testing
