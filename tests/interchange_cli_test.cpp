// vocato export and vocato import as commands: their exit statuses and the
// files they write, on a home seeded as a first run seeds it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "platform/test_support/scratch_directory.h"
#include "records/test_support/sample_person.h"
#include "typed_history.h"
#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;

// One fixed time for separate processes, so that nothing depending on the clock can make two
// documents differ when they are compared byte for byte.
constexpr const char* clock = "2026-12-22 10:30:00";

// The person's files are written straight to drive A, without going through the menus, so these
// tests depend on the commands alone. Every test gets a new home, and its own files go beside that
// home in the scratch directory.
class InterchangeCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(home() / "A");
    records::test::sample_person().write(home() / "A", "LEE");
  }
  fs::path home() const { return scratch_.path() / "home"; }

  // The first test counts the entries directly in here and expects 2, home and lee.json. Another
  // file placed here by SetUp would break that count.
  ScratchDirectory scratch_;
};

TEST_F(InterchangeCommand, ExportWritesTheDocumentWhole) {
  const fs::path out = scratch_.path() / "lee.json";
  // Drive and person are given in small letters although the files on the disk are named LEE, so
  // this also covers the folding of case.
  const ProcessResult result =
      run_vocato({"export", "--home", home().string(), "--drive", "a", "--person", "lee", "--out",
                  out.string(), "--clock", clock});
  EXPECT_EQ(result.status, 0) << result.error_output;
  const std::string document = read_file(out);
  EXPECT_NE(document.find("\"name\": \"Lee B. Example\""), std::string::npos) << document;
  EXPECT_NE(document.find("\"startDate\": \"1998-06\""), std::string::npos);
  EXPECT_EQ(document.back(), '\n');
  // Only the document is left beside it: its new copy was renamed into place.
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch_.path()), fs::directory_iterator()), 2);
}

// A target that is no regular file is the user's to keep: the document goes
// into it and it stays what it was.
TEST_F(InterchangeCommand, ExportWritesIntoATargetThatIsNoRegularFile) {
  // "--out" stands last because export_to appends the target as its value.
  const std::vector<std::string> export_lee = {"export", "--home",   home().string(), "--drive",
                                               "A",      "--person", "LEE",           "--clock",
                                               clock,    "--out"};
  const auto export_to = [&](const std::string& target) {
    std::vector<std::string> arguments = export_lee;
    arguments.push_back(target);
    return run_vocato(arguments);
  };
  // "-" stands for standard output. What arrives there is the reference that the link's target and
  // the pipe are compared with below.
  const ProcessResult to_standard_output = export_to("-");
  EXPECT_EQ(to_standard_output.status, 0) << to_standard_output.error_output;
  const std::string& document = to_standard_output.output;
  EXPECT_NE(document.find("\"name\": \"Lee B. Example\""), std::string::npos) << document;

  const fs::path linked = scratch_.path() / "kept.json";
  write_file(linked, "old");
  fs::create_symlink(linked, scratch_.path() / "link.json");
  // Renaming a new copy over the link would turn it into a regular file and leave kept.json old.
  // The two checks that follow exclude both.
  EXPECT_EQ(export_to((scratch_.path() / "link.json").string()).status, 0);
  EXPECT_TRUE(fs::is_symlink(scratch_.path() / "link.json"));
  EXPECT_EQ(read_file(linked), document);

  const fs::path fifo = scratch_.path() / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The reader has to run in its own thread and start before the export: opening a pipe for
  // writing waits until somebody opens it for reading. It reads until the writer closes, so get()
  // returns the whole document.
  auto reader = std::async(std::launch::async, [&] {
    std::ifstream in(fifo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  });
  EXPECT_EQ(export_to(fifo.string()).status, 0);
  EXPECT_EQ(reader.get(), document);
  EXPECT_TRUE(fs::is_fifo(fifo));

  // Every write to /dev/full fails for want of space, which gives a disk error without filling a
  // disk.
  const ProcessResult to_full_device = export_to("/dev/full");
  EXPECT_EQ(to_full_device.status, 1);
  EXPECT_NE(to_full_device.error_output.find("no space"), std::string::npos)
      << to_full_device.error_output;
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// Status 2 stands for a request that cannot be met as given, including a person, home or document
// that is not there. Status 1 stands for output that cannot be written, as in the last case, whose
// directory does not exist.
TEST_F(InterchangeCommand, ExitStatusesTellBadInputFromDiskErrors) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    // Only a part of the error output, so the rest of the wording may change freely.
    const char* message;
  };
  const std::string h = home().string();
  const Case cases[] = {
      {{"export", "--home", h, "--drive", "A", "--person", "SMITH"}, 2, "no person SMITH"},
      {{"export", "--home", (scratch_.path() / "none").string(), "--drive", "A", "--person", "LEE"},
       2,
       "no home directory"},
      {{"export", "--home", h, "--drive", "A"}, 2, "export needs --person"},
      {{"import", "--home", h, "--drive", "A", "--file", (scratch_.path() / "x.json").string()},
       2,
       "cannot read the document"},
      {{"export", "--home", h, "--drive", "A", "--person", "LEE", "--out",
        (scratch_.path() / "no" / "such" / "dir" / "lee.json").string()},
       1,
       "cannot write"},
  };
  for (const Case& c : cases) {
    const ProcessResult result = run_vocato(c.arguments);
    EXPECT_EQ(result.status, c.status) << c.message << ": " << result.error_output;
    EXPECT_NE(result.error_output.find(c.message), std::string::npos) << result.error_output;
  }
}

// "" when both files hold the same bytes, else where they first differ.
std::string difference(const std::string& got, const std::string& expected) {
  if (got == expected) return "";
  std::size_t at = 0;
  while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
  // The position counts from 1: "abc" against "abd" gives "3 bytes against 3, first different at
  // byte 3". When one text is the beginning of the other, the loop stops at the shorter end, so
  // "ab" against "abc" also names byte 3.
  return std::to_string(got.size()) + " bytes against " + std::to_string(expected.size()) +
         ", first different at byte " + std::to_string(at + 1);
}

// A history typed through the forms (with a skill added to the user catalog
// on the way), exported, and imported into another home as the same person:
// the import's files are the ones the typing saved, byte for byte.
TEST(ImportedHistory, EqualsTheSameHistoryTypedThroughTheForms) {
  ScratchDirectory typed;
  const HeadlessRun run = run_headless(
      typed,
      whole_history_keys({.after_email = "<End>F", .concurrent_skill = "beekeeping<Enter>y"}));
  // Status 0 shows that the keys led the run to its regular end. A script that stopped short would
  // give 3 and perhaps half a history.
  ASSERT_EQ(run.result.status, 0) << run.result.error_output;
  const fs::path typed_home = typed.path() / "home";
  const fs::path document = typed.path() / "lee.json";
  const ProcessResult exported =
      run_vocato({"export", "--home", typed_home.string(), "--drive", "A", "--person", "LEE",
                  "--out", document.string(), "--clock", clock});
  ASSERT_EQ(exported.status, 0) << exported.error_output;
  EXPECT_EQ(exported.error_output, "") << "the export leaves nothing out";
  // Checked before the import, so that a skill lost by the export is not taken for a fault of the
  // import.
  ASSERT_NE(read_file(document).find("BEEKEEPING"), std::string::npos);

  // The test seeds neither a drive nor a person here, so the four files compared below can only
  // come from the import.
  ScratchDirectory other;
  const fs::path imported_home = other.path() / "home";
  const ProcessResult imported =
      run_vocato({"import", "--home", imported_home.string(), "--drive", "A", "--file",
                  document.string(), "--person", "LEE", "--clock", clock});
  ASSERT_EQ(imported.status, 0) << imported.error_output;
  EXPECT_EQ(imported.error_output, "") << "the import cuts and leaves out nothing";
  for (const char* name : {"LEE.DMO", "LEE.OMN", "LEE.OKY", "LEE.CAT"}) {
    // Comparing through difference() keeps a failure to one short line instead of printing the
    // bytes of both files. The first size in it is the import's.
    EXPECT_EQ(difference(read_file(imported_home / "A" / name), read_file(typed_home / "A" / name)),
              "")
        << name;
  }
}

}  // namespace
}  // namespace vocato::testing
