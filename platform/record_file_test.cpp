/*
 * Checks when a RecordFile opened through Drives touches the disk: a small file at its open and
 * its write-back, a file over whole_file_limit at each read and write. The tests read or replace
 * the real file in the scratch directory behind drive B while the RecordFile is open, which tells
 * the image from the disk. The last test makes a write-back fail and then repeats it.
 */
#include "platform/record_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <array>
#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/platform_error.h"
#include "platform/test_support/scratch_directory.h"

namespace vocato::platform {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::write_file;

std::vector<std::uint8_t> bytes_of(std::string_view text) {
  return {text.begin(), text.end()};
}

std::string record_of(const RecordFile& file, long number) {
  // A '?' left in the result would show a byte that read() did not fill.
  std::string record(file.record_length(), '?');
  file.read(number, {reinterpret_cast<std::uint8_t*>(record.data()), record.size()});
  return record;
}

class RecordFileTest : public ::testing::Test {
 protected:
  fs::path on_b(const char* name) const { return temp_.path() / name; }

  // Declared before drives_, which is built from its path; members are destroyed in reverse order,
  // so the directory outlives drives_.
  testing::ScratchDirectory temp_;
  Drives drives_{temp_.path(), {{'B', temp_.path()}}};
};

TEST_F(RecordFileTest, AFileIsReadOnceAtItsOpenAndWrittenBackAtSyncAndClose) {
  write_file(on_b("HELD.DAT"), "AAAABBBB");
  RecordFile file = drives_.open("B:HELD.DAT", 4, OpenMode::random);
  // Changed behind the file's back: what was read at the open is served.
  write_file(on_b("HELD.DAT"), "ZZZZ");
  EXPECT_EQ(record_of(file, 2), "BBBB");
  EXPECT_EQ(file.record_count(), 2);

  file.write(3, bytes_of("CCCC"));
  EXPECT_EQ(read_file(on_b("HELD.DAT")), "ZZZZ") << "nothing is written before a sync";
  // Record 3 marks the image from byte 8, so four bytes go to offset 8 of a file now only four
  // bytes long, and the gap reads as NULs.
  file.sync();
  EXPECT_EQ(read_file(on_b("HELD.DAT")), std::string("ZZZZ\0\0\0\0CCCC", 12))
      << "only the records from the first changed one are written";
  // This marks from byte 0, so the close also restores the BBBB that the disk had lost.
  file.write(1, bytes_of("DDDD"));
  file.close();
  EXPECT_EQ(read_file(on_b("HELD.DAT")), "DDDDBBBBCCCC") << "the image, from the first record";
}

TEST_F(RecordFileTest, LettingAFileGoWritesItBack) {
  const struct {
    const char* how;
    std::function<void(RecordFile&)> let_go;
  } cases[] = {
      {"destroyed", [](RecordFile& file) { RecordFile gone = std::move(file); }},
      {"assigned over", [](RecordFile& file) { file = RecordFile(); }},
  };
  // The first case writes back in the destructor of the object moved into, the second in the move
  // assignment, before the empty file takes over.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    RecordFile file = drives_.open("B:LEFT.DAT", 4, OpenMode::output);
    file.write(1, bytes_of("KEPT"));
    c.let_go(file);
    EXPECT_EQ(read_file(on_b("LEFT.DAT")), "KEPT");
  }
}

TEST_F(RecordFileTest, AFileOverTheLimitIsReadAndWrittenOnTheDisk) {
  const std::string big(whole_file_limit + 6, 'x');
  write_file(on_b("BIG.DAT"), big);
  RecordFile file = drives_.open("B:BIG.DAT", 4, OpenMode::random);
  const long last = static_cast<long>(big.size() / 4);
  EXPECT_EQ(file.record_count(), last);
  EXPECT_EQ(record_of(file, last + 1), std::string("xx\0\0", 4)) << "the torn last record";

  file.write(1, bytes_of("HEAD"));
  // The file ends two bytes into record last + 1, so record last + 2 starts two bytes past the
  // end, and its four bytes make the file six longer.
  file.write(last + 2, bytes_of("TAIL"));
  EXPECT_EQ(file.length_bytes(), big.size() + 6);
  const std::string expected = "HEAD" + big.substr(4) + std::string(2, '\0') + "TAIL";
  EXPECT_EQ(read_file(on_b("BIG.DAT")), expected) << "written as they are made";
  EXPECT_EQ(file.contents(), bytes_of(expected));

  write_file(on_b("BIG.DAT"), "SEEN");
  EXPECT_EQ(record_of(file, 1), "SEEN") << "read from the disk, not from memory";
}

// A file-size limit stands in for a full disk: the write-back stops part way.
TEST_F(RecordFileTest, AWriteBackTheDiskCannotHoldLeavesTheOldLengthAndCanBeRepeated) {
  const struct {
    const char* step;
    std::function<void(RecordFile&)> write_back;
  } cases[] = {
      {"close", [](RecordFile& file) { file.close(); }},
      {"sync", [](RecordFile& file) { file.sync(); }},
  };
  std::string all_new;
  for (long number = 1; number <= 6; ++number) all_new += "NEW!";
  rlimit old_limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignored, it lets
  // the write fail with an error instead.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    write_file(on_b("FULL.DAT"), "ABCDEFGH");
    RecordFile file = drives_.open("B:FULL.DAT", 4, OpenMode::random);
    // Six records need 24 bytes, more than the 16 allowed below, so the write-back can start but
    // not finish.
    for (long number = 1; number <= 6; ++number) file.write(number, bytes_of("NEW!"));
    EXPECT_EQ(file.length_bytes(), all_new.size());
    rlimit limit = old_limit;
    limit.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    int number = 0;
    try {
      c.write_back(file);
    } catch (const PlatformError& error) {
      number = error.number();
    }
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    EXPECT_EQ(number, error_number::disk_full);
    // Bytes 8 to 15 fit under the limit, so a size of 8 shows that a partly written tail does not
    // remain.
    EXPECT_EQ(fs::file_size(on_b("FULL.DAT")), 8u);
    EXPECT_TRUE(file.is_open()) << "the changes wait for the next write-back";
    c.write_back(file);
    // In the close case this is a second close, on a file already closed.
    file.close();
    EXPECT_EQ(read_file(on_b("FULL.DAT")), all_new);
  }
  std::signal(SIGXFSZ, old_handler);
}

}  // namespace
}  // namespace vocato::platform
