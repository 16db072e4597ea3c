/*
 * Checks that KeyScriptFile validates a whole script before a key is played, then plays it from
 * the start, for a regular file as well as for a pipe. The keys played are compared with those
 * parse_key_script() gives for the same text.
 */
#include "platform/headless/key_script_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "platform/test_support/scratch_directory.h"

namespace vocato::platform {
namespace {

using testing::ScratchDirectory;
using testing::write_file;

std::vector<Key> played(KeyScriptFile& script) {
  std::vector<Key> keys;
  while (auto key = script.keys().next()) keys.push_back(*key);
  return keys;
}

// A script of many lines, longer than the reader's buffer.
std::string long_script() {
  std::string script;
  // Each pass adds two lines and 27 bytes, so the script has 40000 lines and 540000 bytes, several
  // times the 64 KiB buffer.
  for (int line = 0; line < 20000; ++line) script += "# menu\r\nab<Down><Enter>\xC3\xA9\r\n";
  return script;
}

TEST(KeyScriptFile, IsCheckedWholeThenPlayedFromItsStart) {
  const ScratchDirectory scratch;
  const std::string script = long_script();
  write_file(scratch.path() / "run.keys", script);
  std::optional<KeyScriptFile> file = KeyScriptFile::open(scratch.path() / "run.keys");
  ASSERT_TRUE(file);
  EXPECT_EQ(played(*file), parse_key_script(script));
}

TEST(KeyScriptFile, AFaultOnItsLastLineIsFoundBeforeAnyKeyIsPlayed) {
  const ScratchDirectory scratch;
  write_file(scratch.path() / "bad.keys", long_script() + "<Quit>\n");
  try {
    KeyScriptFile::open(scratch.path() / "bad.keys");
    ADD_FAILURE() << "accepted";
  } catch (const KeyScriptError& error) {
    EXPECT_STREQ(error.what(), "line 40001: unknown key <Quit> (write << for a literal <)");
  }
  EXPECT_FALSE(KeyScriptFile::open(scratch.path() / "missing.keys"));
}

// A pipe cannot be read twice: its script is kept in a temporary file.
TEST(KeyScriptFile, AScriptFromAPipeIsPlayedAfterItIsChecked) {
  const ScratchDirectory scratch;
  const auto fifo = scratch.path() / "keys.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string script = long_script();
  // Opening a FIFO blocks until its other end is opened too, so the writer needs its own thread
  // while open() reads.
  auto writer = std::async(std::launch::async, [&] { std::ofstream(fifo) << script; });
  std::optional<KeyScriptFile> file = KeyScriptFile::open(fifo);
  writer.get();
  ASSERT_TRUE(file);
  EXPECT_EQ(played(*file), parse_key_script(script));
}

}  // namespace
}  // namespace vocato::platform
