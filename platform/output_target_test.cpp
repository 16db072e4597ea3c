/*
 * Writes a small document to real targets in a scratch directory and to device files, then checks
 * the content, the kind of each target and, in several tests, the number of directory entries. The
 * count exposes a new copy left behind, which a check of the target alone would miss.
 */
#include "platform/output_target.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

#include "platform/file_commit.h"
#include "platform/platform_error.h"
#include "platform/test_support/scratch_directory.h"

namespace vocato::platform {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::write_file;

const std::string document = "{\n  \"basics\": {}\n}\n";

class OutputTarget : public ::testing::Test {
 protected:
  fs::path at(const char* name) const { return scratch_.path() / name; }
  std::size_t entries() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(scratch_.path()), fs::directory_iterator()));
  }

  testing::ScratchDirectory scratch_;
};

TEST_F(OutputTarget, ARegularFileIsReplacedWholeAndNothingIsLeftBesideIt) {
  // The second pass starts with 4096 bytes, far more than the document, so an overwrite without
  // truncation would leave a visible tail.
  for (const bool exists : {false, true}) {
    SCOPED_TRACE(exists ? "over a longer file" : "a new file");
    if (exists) write_file(at("lee.json"), std::string(4096, 'x'));
    write_output(at("lee.json").string(), document);
    EXPECT_EQ(read_file(at("lee.json")), document);
    EXPECT_EQ(entries(), 1u);
  }
}

TEST_F(OutputTarget, ALinkPlantedAsTheNewCopyIsNeverFollowed) {
  write_file(at("victim"), "the planter's choice");
  // The link has the exact name of the new copy, so the exclusive create meets it first and has to
  // clear it.
  fs::create_symlink(at("victim"), at(new_copy_name("lee.json").c_str()));
  write_output(at("lee.json").string(), document);
  EXPECT_EQ(read_file(at("victim")), "the planter's choice");
  EXPECT_EQ(read_file(at("lee.json")), document);
  EXPECT_FALSE(fs::is_symlink(at("lee.json")));
}

TEST_F(OutputTarget, ALinkIsWrittenThroughAndStaysALink) {
  write_file(at("kept.json"), std::string(4096, 'x'));
  fs::create_symlink(at("kept.json"), at("lee.json"));
  write_output(at("lee.json").string(), document);
  EXPECT_TRUE(fs::is_symlink(at("lee.json")));
  EXPECT_EQ(read_file(at("kept.json")), document);
  // The link and the file it points to; a third entry would be a leftover copy.
  EXPECT_EQ(entries(), 2u);
}

TEST_F(OutputTarget, AFifoIsWrittenToAndStaysAFifo) {
  ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);
  // Opening a FIFO for writing blocks until a reader opens it, so the reader needs its own thread.
  // It sees the end of its input once write_output closes the pipe.
  auto reader = std::async(std::launch::async, [&] {
    std::ifstream in(at("pipe"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  });
  write_output(at("pipe").string(), document);
  EXPECT_EQ(reader.get(), document);
  EXPECT_TRUE(fs::is_fifo(at("pipe")));
  EXPECT_EQ(entries(), 1u);
}

TEST_F(OutputTarget, ADeviceIsWrittenToAndAFullOneSaysSo) {
  EXPECT_NO_THROW(write_output("/dev/null", document));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  try {
    // The device opens normally and fails each write with ENOSPC, which tests the path after a
    // successful open.
    write_output("/dev/full", document);
    FAIL() << "/dev/full took the document";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), error_number::disk_full);
    EXPECT_NE(std::string(error.what()).find("no space"), std::string::npos) << error.what();
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

TEST_F(OutputTarget, ADirectoryOrAMissingFolderIsAnErrorThatNamesTheTarget) {
  fs::create_directory(at("folder"));
  // The two targets fail on different paths: the folder exists and is opened in place, while the
  // missing parent stops the creation of a new copy.
  for (const fs::path& target : {at("folder"), at("no") / "such" / "lee.json"}) {
    SCOPED_TRACE(target.string());
    try {
      write_output(target.string(), document);
      FAIL() << "written";
    } catch (const PlatformError& error) {
      // Expects the whole path in quotes, which holds while it fits the 200 characters that fail
      // allows.
      EXPECT_NE(std::string(error.what()).find("cannot write '" + target.string() + "'"),
                std::string::npos)
          << error.what();
    }
  }
  EXPECT_TRUE(fs::is_directory(at("folder")));
  EXPECT_TRUE(fs::is_empty(at("folder")));
}

}  // namespace
}  // namespace vocato::platform
