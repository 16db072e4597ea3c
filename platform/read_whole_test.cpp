/*
 * Writes files of known contents to a scratch directory and checks that read_whole_file returns
 * them byte for byte, and that a missing file gives nullopt rather than an empty string.
 */
#include "platform/read_whole.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/test_support/scratch_directory.h"

namespace vocato::platform {
namespace {

// Sizes around the reads of 8 KiB the file is read in.
TEST(ReadWholeFile, GivesEveryByteWhateverTheSize) {
  const testing::ScratchDirectory temp;
  for (const std::size_t size : {0, 1, 8191, 8192, 8193, 20000}) {
    std::string bytes(size, 'x');
    // The pattern repeats every 251 bytes, which does not divide 8192, so a chunk lost or read
    // twice would show.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    const auto path = temp.path() / ("f" + std::to_string(size));
    testing::write_file(path, bytes);
    EXPECT_EQ(read_whole_file(path), bytes) << size << " bytes";
  }
}

TEST(ReadWholeFile, AMissingFileGivesNothing) {
  const testing::ScratchDirectory temp;
  EXPECT_EQ(read_whole_file(temp.path() / "missing"), std::nullopt);
}

}  // namespace
}  // namespace vocato::platform
