/*
 * Checks the layout of the exported text and the replacement of whole files. The ExportLines tests
 * compare strings only. The WholeFileTest ones plant old files in the directory behind drive A,
 * call replace_files and then look at what lies there. The failure tests arm the machine's faults
 * before the call, so the drive layer throws during the export.
 */
#include "output/export_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/test_support/program_harness.h"
#include "output/test_support/output_fixture.h"
#include "platform/platform_error.h"

namespace vocato::output {
namespace {

using test::line;

const std::string crlf = "\r\n";

// Pads by bytes, so it suits ASCII text only; anything longer than 80 bytes would be cut.
std::string padded80(std::string text) {
  text.resize(80, ' ');
  return text;
}

// Four lines go in and six come out: the flags '\f' and '_' add nothing, while '2' puts two blank
// lines before its own.
TEST(ExportLines, EveryLineIsEightyCharactersAndDigitFlagsBecomeEmptyLines) {
  const ResumeLines lines{line('\f', "NAME"), line('_', "EXPERIENCE:", 2), line('2', "twice"),
                          line(' ', "plain")};
  EXPECT_EQ(export_lines(lines),
            (std::vector<std::string>{padded80("     NAME"), padded80("     EXPERIENCE:"),
                                      std::string(80, ' '), std::string(80, ' '),
                                      padded80("     twice"), padded80("     plain")}));
}

// The padding counts characters, not bytes: 5 of margin and 12 of the name make 17, which leaves
// 63 spaces.
TEST(ExportLines, LettersOutsideAsciiAreWrittenAsUtf8) {
  // Zoë Ångström in the PC character set: 80 characters, 83 bytes.
  EXPECT_EQ(export_lines({line(' ', "Zo\x89 \x8fngstr\x94m")}),
            std::vector<std::string>{"     Zo\xc3\xab \xc3\x85ngstr\xc3\xb6m" +
                                     std::string(80 - 17, ' ')});
}

// Each test gets a machine of its own, so files and armed faults never carry over to the next.
class WholeFileTest : public ::testing::Test {
 protected:
  std::filesystem::path on_a(const char* name) const { return machine.drive_dir('A') / name; }
  testing::Machine machine;
};

TEST_F(WholeFileTest, ReplacesTheFileAndLeavesNothingElse) {
  testing::write_file(on_a("SMITH.RES"), "the old resume");
  const ExportedFile resume{"A:SMITH.RES", crlf_text({"new", "lines"})};
  replace_files(*machine.drives, {&resume, 1});
  EXPECT_EQ(testing::read_file(on_a("SMITH.RES")), "new" + crlf + "lines" + crlf);
  // Counting the directory entries catches a leftover working copy under whatever name it was
  // given.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(machine.drive_dir('A')),
                          std::filesystem::directory_iterator{}),
            1);
}

TEST_F(WholeFileTest, AFailedWriteLeavesTheOldFileWhole) {
  testing::write_file(on_a("SMITH.RES"), "the old resume");
  machine.faults.fail(platform::Operation::write, "SMITH.RES", platform::error_number::disk_full);
  try {
    const ExportedFile resume{"A:SMITH.RES", std::string(8200, 'n')};
    replace_files(*machine.drives, {&resume, 1});
    // Reached only when nothing was thrown; without it a write that wrongly succeeded would skip
    // the check of the error number.
    FAIL() << "the write failed";
  } catch (const platform::PlatformError& error) {
    EXPECT_EQ(error.number(), platform::error_number::disk_full);
  }
  EXPECT_EQ(testing::read_file(on_a("SMITH.RES")), "the old resume");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(machine.drive_dir('A')),
                          std::filesystem::directory_iterator{}),
            1)
      << "no new copy is left";
}

// The files of one export are replaced together or not at all: a write
// that fails on the last file leaves the first as it was too.
TEST_F(WholeFileTest, AFailedWriteOfOneFileLeavesEveryOldFileWhole) {
  testing::write_file(on_a("SMITH.RES"), "the old resume");
  testing::write_file(on_a("SMITH.TXT"), "the old text");
  machine.faults.fail(platform::Operation::write, "SMITH.TXT", platform::error_number::disk_full);
  // The failing file comes last, so the other two have already been handed to the commit when the
  // error strikes. SMITH.HTM has no old file and so must not exist afterwards.
  const std::vector<ExportedFile> files{
      {"A:SMITH.RES", "new resume"}, {"A:SMITH.HTM", "<p>new</p>"}, {"A:SMITH.TXT", "new text"}};
  EXPECT_THROW(replace_files(*machine.drives, files), platform::PlatformError);
  EXPECT_EQ(testing::read_file(on_a("SMITH.RES")), "the old resume");
  EXPECT_EQ(testing::read_file(on_a("SMITH.TXT")), "the old text");
  EXPECT_FALSE(std::filesystem::exists(on_a("SMITH.HTM")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(machine.drive_dir('A')),
                          std::filesystem::directory_iterator{}),
            2)
      << "no new copy and no marker is left";
}

TEST_F(WholeFileTest, NamesTheFileLayerRefusesAreRefused) {
  // One name for each kind of refusal: a path out of the directory, a device name, a base name
  // over eight characters and a blank inside the name.
  for (const char* name : {"A:../X.RES", "A:CON.RES", "A:TOOLONGNAME.RES", "A:A B.RES"}) {
    try {
      const ExportedFile file{name, "x"};
      replace_files(*machine.drives, {&file, 1});
      // Records the failure without leaving the test, so the remaining names are still tried.
      ADD_FAILURE() << name;
    } catch (const platform::PlatformError& error) {
      EXPECT_EQ(error.number(), platform::error_number::bad_file_name) << name;
    }
  }
  EXPECT_TRUE(std::filesystem::is_empty(machine.drive_dir('A')));
}

}  // namespace
}  // namespace vocato::output
