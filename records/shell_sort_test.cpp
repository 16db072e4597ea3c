#include "records/shell_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "records/index_entry.h"
#include "records/index_sort.h"
#include "records/person_files.h"
#include "records/test_support/test_drive.h"

namespace vocato::records {
namespace {

// Items are a key digit and a letter that tells equal keys apart.
std::vector<std::string> sorted_by_digit(std::vector<std::string> items) {
  shell_sort(std::span<std::string>(items),
             [](const std::string& a, const std::string& b) { return a[0] < b[0]; });
  return items;
}

TEST(ShellSort, EqualKeysAreSwappedToo) {
  struct Case {
    std::vector<std::string> in;
    std::vector<std::string> out;
  };
  const Case cases[] = {
      {{}, {}},
      {{"1a"}, {"1a"}},
      {{"1a", "1b"}, {"1b", "1a"}},
      {{"1a", "1b", "1c"}, {"1c", "1b", "1a"}},
      {{"1a", "1b", "1c", "1d"}, {"1b", "1a", "1d", "1c"}},
      {{"2a", "1a", "2b", "1b", "2c"}, {"1a", "1b", "2a", "2b", "2c"}},
      {{"3a", "1a", "2a", "1b", "3b", "2b", "1c"}, {"1b", "1a", "1c", "2a", "2b", "3a", "3b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(sorted_by_digit(c.in), c.out);
}

TEST(ShellSort, SortsAnyInput) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::vector<int> values(random() % 40);
    for (int& v : values) v = static_cast<int>(random() % 10);
    std::vector<int> expected = values;
    std::sort(expected.begin(), expected.end());
    shell_sort(std::span<int>(values), [](int a, int b) { return a < b; });
    EXPECT_EQ(values, expected);
  }
}

TEST(ShellSort, IndexFileIsSortedInPlaceWithTheSameSwaps) {
  testing::TestDrive drive;
  auto oky =
      open_person_file(drive.drives(), 'B', "LEE", PersonFile::index, platform::OpenMode::output);
  const PersonCode code = person_code_from("LEE A");
  const RecordKey same(code, 40, {0, 1}, 1);
  const RecordKey earlier(code, 20, {0, 1}, 1);
  // Two entries share a key (a file the programs should not produce) and so
  // come out swapped; the entry after the count and the end marker stay put.
  const std::vector<IndexEntry> entries{
      {same, 1}, {same, 2}, {earlier, 3}, {same, 4}, {RecordKey(), 0}};
  long position = 0;
  for (const IndexEntry& e : entries) e.write_to(oky, ++position);

  sort_index(oky, 3);
  std::vector<std::int16_t> records;
  for (long p = 1; p <= 5; ++p) {
    IndexEntry e;
    e.read_from(oky, p);
    records.push_back(e.record_number());
  }
  EXPECT_EQ(records, (std::vector<std::int16_t>{3, 2, 1, 4, 0}));

  // A count beyond the end marker sorts nothing past it, nor grows the file.
  const auto before = drive.bytes_of("LEE.OKY");
  sort_index(oky, 1000);
  EXPECT_EQ(drive.bytes_of("LEE.OKY"), before);
}

}  // namespace
}  // namespace vocato::records
