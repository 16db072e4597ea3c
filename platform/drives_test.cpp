/*
 * Exercises Drives, and the record files it opens, against real directories under a temporary
 * home. The tests put files in place directly or through the drives, then compare error numbers,
 * listings and the bytes on the disk with what is expected. Each test gets a fresh fixture, so
 * they share no files and can run in any order. Files opened inside a pair of braces or a lambda
 * are closed when it ends, which matters because a path still open is refused with 55.
 */
#include "platform/drives.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/file_commit.h"
#include "platform/platform_error.h"
#include "platform/test_support/mounts.h"
#include "platform/test_support/once_faults.h"
#include "platform/test_support/scratch_directory.h"
#include "platform/test_support/step_faults.h"

namespace vocato::platform {
namespace {

namespace fs = std::filesystem;
using test::error_number_of;
using testing::read_file;
using testing::write_file;

// Every path below `root`, to show that a refused name created nothing.
std::set<std::string> tree_of(const fs::path& root) {
  // Paths are relative to `root`, so they can be compared with plain texts such as "NEW.DAT"
  // wherever the temporary directory lies. Directories are included, not just files.
  std::set<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    paths.insert(entry.path().lexically_relative(root).string());
  }
  return paths;
}

std::vector<std::uint8_t> bytes_of(std::string_view text) {
  // The view's length decides what is copied, so NULs inside a text survive, but a plain literal
  // ends at its first NUL. Expected bytes with NULs are therefore built with an explicit length.
  return {text.begin(), text.end()};
}

// Drives A, B, C and E and the program disk under one temporary home; D
// stands for a directory that does not exist.
class DrivesTest : public ::testing::Test {
 protected:
  // The home is one level below the temporary directory, so a file made beside the drives or
  // beside the home still shows in a tree of temp_.path(). The directory A/DIR exists so that
  // "A:DIR/X" would have a place to be created in if the name were let through.
  DrivesTest() : home_(temp_.path() / "home"), drives_(home_ / "SYSTEM", letters()) {
    for (const char* dir : {"SYSTEM", "A", "A/DIR", "B", "C", "E"})
      fs::create_directories(home_ / dir);
  }

  std::map<char, fs::path> letters() const {
    std::map<char, fs::path> map;
    // D gets a path like the others but the constructor makes no directory for it. That keeps two
    // failures apart: D: is a valid drive that is not ready (71), F: is no valid name (64).
    for (const char letter : std::string("ABCDE")) map[letter] = home_ / std::string(1, letter);
    return map;
  }
  fs::path dir(const char* name) const { return home_ / name; }

  // The order of these members matters: home_ is built from temp_, and letters() reads home_ while
  // drives_ is being constructed.
  testing::ScratchDirectory temp_;
  fs::path home_;
  Drives drives_;
};

TEST_F(DrivesTest, RefusesUnsafeNamesWithErrorSixtyFourAndCreatesNothing) {
  // The names are std::string rather than literals so that the one with a NUL inside keeps its
  // full length: "A:A\0B" is 5 characters, and a C string would end after "A:A", a valid name.
  const struct {
    const char* why;
    std::string name;
  } cases[] = {
      {"slash", "A:DIR/X"},
      {"backslash", "A:DIR\\X"},
      {"parent", ".."},
      {"parent on a drive", "A:.."},
      {"up and over", "A:../X"},
      {"up without a drive", "../X"},
      {"drive F", "F:X"},
      {"drive Z", "Z:X"},
      {"drive letter only", "C:"},
      {"empty", ""},
      {"base of 9", "ABCDEFGHI.DAT"},
      {"extension of 4", "A:ABC.DEFG"},
      {"star", "A:*.DMO"},
      {"question mark", "A:?.DMO"},
      {"space", "A:A B.DMO"},
      {"less than", "A:A<B"},
      {"bar", "A:A|B"},
      {"NUL", std::string("A:A\0B", 5)},
      {"byte above 127", "A:\xe9T\xe9.DMO"},
      {"dot without extension", "A:X."},
      {"extension without base", "A:.DMO"},
  };
  // Compared again after the loop: a refusal that came after the file had been created would pass
  // the error checks but change this tree.
  const auto before = tree_of(temp_.path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    for (const OpenMode mode : {OpenMode::random, OpenMode::output, OpenMode::input}) {
      EXPECT_EQ(error_number_of([&] { drives_.open(c.name, 10, mode); }),
                error_number::bad_file_name);
    }
    EXPECT_EQ(error_number_of([&] { drives_.remove(c.name); }), error_number::bad_file_name);
    // exists has no error to report: a name that open and remove throw for is simply not there.
    EXPECT_FALSE(drives_.exists(c.name));
  }
  EXPECT_EQ(tree_of(temp_.path()), before);
}

TEST_F(DrivesTest, CreatesNamesInUpperCaseAndFindsThemWhateverTheirCase) {
  { drives_.open("a:new.dat", 4, OpenMode::random); }
  // "a:new.dat" reaches the disk as NEW.DAT; DIR comes from the fixture.
  EXPECT_EQ(tree_of(dir("A")), (std::set<std::string>{"DIR", "NEW.DAT"}));

  write_file(dir("A") / "smith.dmo", "DATA");
  {
    // There is no SMITH.DMO on the disk, so this open goes through the directory scan and finds
    // smith.dmo.
    const RecordFile file = drives_.open("A:SMITH.DMO", 4, OpenMode::input);
    std::array<std::uint8_t, 4> record{};
    file.read(1, record);
    EXPECT_EQ(std::string(record.begin(), record.end()), "DATA");
  }
  { drives_.open("a:Smith.Dmo", 4, OpenMode::random); }
  EXPECT_TRUE(drives_.exists("A:SMITH.DMO"));
  // The open in random mode may create files, so a lookup that missed smith.dmo would show here as
  // a second entry, SMITH.DMO.
  EXPECT_EQ(tree_of(dir("A")), (std::set<std::string>{"DIR", "NEW.DAT", "smith.dmo"}));
  EXPECT_EQ(drives_.list('A', "DMO"), std::vector<std::string>{"SMITH"});

  drives_.remove("A:SMITH.DMO");
  EXPECT_FALSE(fs::exists(dir("A") / "smith.dmo"));
}

TEST_F(DrivesTest, FilesWithoutADriveLiveOnTheProgramDisk) {
  { drives_.open("HELP.DOC", 78, OpenMode::random); }
  EXPECT_TRUE(fs::exists(dir("SYSTEM") / "HELP.DOC"));
  // The drives are separate: a file on the program disk is not found through A.
  EXPECT_FALSE(drives_.exists("A:HELP.DOC"));
}

TEST_F(DrivesTest, ListMatchesTheExtensionSkipsUnusableNamesAndSorts) {
  // Left out of the DMO list are TOOLONGNAME (11 characters), BAD NAME (a space), A.B.DMO (its
  // extension is "B.DMO", counted from the first dot), .DMO (no base), and the names with another
  // extension or none.
  for (const char* name :
       {"JONES.DMO", "smith.dmo", "ADAMS.DMO", "NOTES.TXT", "ADAMS.OMN", "TOOLONGNAME.DMO",
        "BAD NAME.DMO", "A.B.DMO", ".DMO", "WEIRD.DMOX", "NOEXT"}) {
    write_file(dir("A") / name, "x");
  }
  // A directory is listed like a file, so X belongs in the result.
  fs::create_directories(dir("A") / "X.DMO");

  EXPECT_EQ(drives_.list('A', "DMO"), (std::vector<std::string>{"ADAMS", "JONES", "SMITH", "X"}));
  EXPECT_EQ(drives_.list('a', "dmo"), (std::vector<std::string>{"ADAMS", "JONES", "SMITH", "X"}));
  EXPECT_EQ(drives_.list('A', "OMN"), std::vector<std::string>{"ADAMS"});
  // B exists and is empty, which gives an empty list and not the error of a drive that is not
  // ready.
  EXPECT_TRUE(drives_.list('B', "DMO").empty());
}

// Each step changes drive A right after the previous step looked at it,
// through the drives or behind their back, and the next look sees the change.
TEST_F(DrivesTest, LookupsFollowEveryChangeToADirectoryTheyListedBefore) {
  // Covers the way a file comes into being through FileCommit instead of Drives::open; the record
  // length of 2 fits the two bytes "N1".
  const auto commit_new = [this](const char* name) {
    FileCommit commit(drives_);
    commit.add(name, 2).write(1, bytes_of("N1"));
    commit.commit();
  };
  const struct {
    const char* why;
    std::function<void()> change;
    std::vector<std::string> listed;  // the DMO files of drive A
  } steps[] = {
      {"nothing yet", [] {}, {}},
      {"a file put there by another program",
       [&] { write_file(dir("A") / "jones.dmo", "x"); },
       {"JONES"}},
      {"a file the drives create",
       [&] { drives_.open("A:ADAMS.DMO", 2, OpenMode::random); },
       {"ADAMS", "JONES"}},
      {"a file removed by another program", [&] { fs::remove(dir("A") / "jones.dmo"); }, {"ADAMS"}},
      {"a file the drives remove", [&] { drives_.remove("A:ADAMS.DMO"); }, {}},
      {"a file a commit makes", [&] { commit_new("A:LEE.DMO"); }, {"LEE"}},
      {"a file renamed by another program",
       [&] { fs::rename(dir("A") / "LEE.DMO", dir("A") / "lee2.dmo"); },
       {"LEE2"}},
      {"the directory replaced",
       [&] {
         // The path stays the same while the directory behind it is a new one, so a listing
         // remembered by path alone would still show LEE2.
         fs::remove_all(dir("A"));
         fs::create_directories(dir("A"));
         write_file(dir("A") / "Smith.Dmo", "x");
       },
       {"SMITH"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.why);
    step.change();
    // This call also leaves a listing of A in the cache, so the change made by the next step meets
    // one that has already been read.
    EXPECT_EQ(drives_.list('A', "DMO"), step.listed);
    // All five names are asked for after each step, so a name that should have disappeared is
    // checked as well as one that should have appeared.
    for (const char* name : {"JONES", "ADAMS", "LEE", "LEE2", "SMITH"}) {
      const bool listed = std::ranges::find(step.listed, name) != step.listed.end();
      EXPECT_EQ(drives_.exists("A:" + std::string(name) + ".DMO"), listed) << name;
    }
  }
  // A name in another case is found again after the change that made it.
  EXPECT_EQ(read_file(dir("A") / "Smith.Dmo"), "x");
  // SMITH.DMO is not on the disk under that spelling: the first unlink misses, and the scan leads
  // to Smith.Dmo.
  drives_.remove("a:smith.dmo");
  EXPECT_FALSE(drives_.exists("A:SMITH.DMO"));
  EXPECT_EQ(error_number_of([&] { drives_.remove("A:SMITH.DMO"); }), 53);
}

TEST_F(DrivesTest, ADriveWithoutItsDirectoryIsNotReadyForAListing) {
  write_file(dir("C").parent_path() / "PLAIN", "x");
  // Three ways of not being ready: C stands for a plain file, D for a missing directory, and E has
  // no entry in this map, although the fixture made a directory of that name.
  Drives drives(home_ / "SYSTEM", {{'C', home_ / "PLAIN"}, {'D', home_ / "D"}});
  for (const char drive : {'C', 'D', 'E'}) {
    SCOPED_TRACE(drive);
    EXPECT_EQ(error_number_of([&] { drives.list(drive, "DMO"); }), 71);
  }
}

TEST_F(DrivesTest, FailuresMapToTheErrorNumbersOfTheLayer) {
  write_file(dir("A") / "OPEN.DAT", "x");
  fs::create_directories(dir("A") / "FOLDER.DAT");
  // Its lower-case name makes the open go through the scan, so the refusal of a directory is
  // tested on that way in too.
  fs::create_directories(dir("A") / "lower.dat");
  // Stays open through the whole table; the cases that expect 55 depend on it.
  RecordFile held = drives_.open("A:OPEN.DAT", 1, OpenMode::random);

  // The two opens of FOLDER.DAT as a record file fail at different points: for random mode the
  // system refuses to open a directory for writing, while for input the open succeeds and adopt
  // finds the directory afterwards. Both must give 53.
  const struct {
    const char* what;
    std::function<void()> step;
    int number;
  } cases[] = {
      {"missing file for input", [&] { drives_.open("A:MISSING.DAT", 1, OpenMode::input); }, 53},
      {"remove missing", [&] { drives_.remove("A:MISSING.DAT"); }, 53},
      {"remove open", [&] { drives_.remove("A:OPEN.DAT"); }, 55},
      {"open twice", [&] { drives_.open("A:OPEN.DAT", 1, OpenMode::input); }, 55},
      {"open twice, other case", [&] { drives_.open("a:open.dat", 1, OpenMode::random); }, 55},
      {"drive directory missing, open", [&] { drives_.open("D:X.DAT", 1, OpenMode::random); }, 71},
      {"drive directory missing, remove", [&] { drives_.remove("D:X.DAT"); }, 71},
      {"a directory in the file's place",
       [&] { drives_.open("A:FOLDER.DAT", 1, OpenMode::random); }, 53},
      {"a directory in the file's place, read",
       [&] { drives_.open("A:FOLDER.DAT", 1, OpenMode::input); }, 53},
      {"a directory in the file's place, text", [&] { drives_.open_text("A:FOLDER.DAT"); }, 53},
      {"a directory in the file's place, other case",
       [&] { drives_.open("A:LOWER.DAT", 1, OpenMode::input); }, 53},
      {"remove a directory in the file's place", [&] { drives_.remove("A:FOLDER.DAT"); }, 53},
      {"remove open, other case", [&] { drives_.remove("a:Open.Dat"); }, 55},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(error_number_of(c.step), c.number);
  }
  EXPECT_FALSE(fs::exists(dir("D"))) << "a missing drive is not made up";
  EXPECT_FALSE(fs::exists(dir("A") / "MISSING.DAT"));

  // Closing takes the path out of the set of open files. The open that follows closes its own file
  // again when the lambda returns, or the remove after it would give 55.
  held.close();
  EXPECT_EQ(error_number_of([&] { drives_.open("A:OPEN.DAT", 1, OpenMode::input); }), 0)
      << "closing a file lets it be opened again";
  EXPECT_EQ(error_number_of([&] { drives_.remove("A:OPEN.DAT"); }), 0);
}

TEST_F(DrivesTest, AReadOnlyDiskRefusesWritesWithPermissionDeniedButIsRead) {
  write_file(dir("A") / "LOCKED.DAT", "x");
  const test::ReadOnlyTree read_only(dir("A"));
  // Where the tree cannot be made read-only the writes would succeed, so there is nothing to test.
  if (!read_only.read_only()) GTEST_SKIP() << read_only.why_not();
  // Random mode asks for writing as well as reading, so an existing file is refused just like the
  // new one below.
  EXPECT_EQ(error_number_of([&] { drives_.open("A:LOCKED.DAT", 1, OpenMode::random); }), 70);
  EXPECT_EQ(error_number_of([&] { drives_.open("A:NEW.DAT", 1, OpenMode::output); }), 70);
  EXPECT_EQ(error_number_of([&] { drives_.open("A:LOCKED.DAT", 1, OpenMode::input); }), 0);
  EXPECT_EQ(drives_.list('A', "DAT"), std::vector<std::string>{"LOCKED"});
}

TEST_F(DrivesTest, RecordsPastTheEndReadAsNulsAndAGapIsFilledWithNuls) {
  RecordFile file = drives_.open("B:REC.DAT", 4, OpenMode::random);
  EXPECT_EQ(file.record_count(), 0);

  // Records count from 1, so record 3 of 4 bytes starts at byte 8 and the file becomes 12 bytes
  // long, with records 1 and 2 not yet written.
  file.write(3, bytes_of("CCCC"));
  EXPECT_EQ(file.record_count(), 3);
  EXPECT_EQ(file.length_bytes(), 12u);
  file.write(1, bytes_of("AAAA"));

  std::array<std::uint8_t, 4> record{};
  const auto read = [&](long number) {
    // Filled with 0xFF first, so that a NUL in the result must have come from the read and not
    // from an untouched buffer.
    record.fill(0xFF);
    file.read(number, record);
    return std::string(record.begin(), record.end());
  };
  EXPECT_EQ(read(1), "AAAA");
  EXPECT_EQ(read(2), std::string(4, '\0'));
  EXPECT_EQ(read(3), "CCCC");
  EXPECT_EQ(read(4), std::string(4, '\0'));
  EXPECT_EQ(read(99), std::string(4, '\0'));
  file.close();
  // Twelve bytes: reading records 4 and 99 did not lengthen the file.
  EXPECT_EQ(read_file(dir("B") / "REC.DAT"), std::string("AAAA\0\0\0\0CCCC", 12));
}

TEST_F(DrivesTest, RecordCountCountsWholeRecordsOnly) {
  write_file(dir("B") / "PART.DAT", "ABCDEFGHIJ");
  RecordFile file = drives_.open("B:PART.DAT", 4, OpenMode::random);
  // 10 bytes hold two whole records of 4; the last 2 bytes are not counted, but reading record 3
  // still returns them, filled up with NULs.
  EXPECT_EQ(file.record_count(), 2);
  std::array<std::uint8_t, 4> record{};
  file.read(3, record);
  EXPECT_EQ(std::string(record.begin(), record.end()), std::string("IJ\0\0", 4));
}

TEST_F(DrivesTest, AMemoryFileBehavesAsTheSameFileOnDisk) {
  // A torn last record, a gap, an overwrite and reads past the end, done on
  // a disk file and on a memory file that starts with the same bytes.
  const std::string start = "ABCDEFGHIJ";
  write_file(dir("B") / "SAME.DAT", start);
  RecordFile disk = drives_.open("B:SAME.DAT", 4, OpenMode::random);
  RecordFile memory = RecordFile::in_memory(4, bytes_of(start));
  EXPECT_TRUE(memory.is_open());
  const auto read = [](const RecordFile& file, long number) {
    std::array<std::uint8_t, 4> record{};
    record.fill(0xFF);
    file.read(number, record);
    return std::string(record.begin(), record.end());
  };
  for (RecordFile* file : {&disk, &memory}) {
    EXPECT_EQ(file->record_count(), 2);
    EXPECT_EQ(read(*file, 3), std::string("IJ\0\0", 4));
    file->write(2, bytes_of("XXXX"));
    file->write(5, bytes_of("EEEE"));
    // There is no record 0: the write throws nothing and leaves no trace, as the expected bytes
    // below show.
    file->write(0, bytes_of("NONE"));
    // Record 5 covers bytes 16 to 19, which makes the length 20. Bytes 10 to 15, the rest of
    // record 3 and the whole of record 4, become NULs.
    EXPECT_EQ(file->record_count(), 5);
    EXPECT_EQ(file->length_bytes(), 20u);
    EXPECT_EQ(read(*file, 4), std::string(4, '\0'));
    EXPECT_EQ(read(*file, 9), std::string(4, '\0'));
  }
  const std::vector<std::uint8_t> expected =
      bytes_of(std::string("ABCDXXXXIJ\0\0\0\0\0\0EEEE", 20));
  EXPECT_EQ(disk.contents(), expected);
  EXPECT_EQ(memory.contents(), expected);
  memory.close();
  EXPECT_EQ(memory.contents(), expected) << "closing keeps a memory file's bytes";
}

TEST_F(DrivesTest, OutputModeEmptiesTheFileAndRandomModeKeepsIt) {
  write_file(dir("B") / "KEEP.DAT", "KEEP");
  write_file(dir("B") / "NEW.DAT", "GONE");
  { drives_.open("B:KEEP.DAT", 4, OpenMode::random); }
  { drives_.open("B:NEW.DAT", 4, OpenMode::output); }
  // Neither file is written to after its open, so what is left on the disk is the effect of the
  // mode alone.
  EXPECT_EQ(read_file(dir("B") / "KEEP.DAT"), "KEEP");
  EXPECT_EQ(read_file(dir("B") / "NEW.DAT"), "");
}

TEST_F(DrivesTest, AMovedFileIsClosedOnce) {
  RecordFile first = drives_.open("B:MOVE.DAT", 1, OpenMode::random);
  RecordFile second = std::move(first);
  EXPECT_FALSE(first.is_open());  // NOLINT(bugprone-use-after-move): what a move leaves
  // The path is still taken, now on behalf of `second`: the move must not release it.
  EXPECT_EQ(error_number_of([&] { drives_.open("B:MOVE.DAT", 1, OpenMode::random); }), 55);
  // The assignment has to close MOVE.DAT before `second` takes over OTHER.DAT; otherwise the path
  // would stay taken with no file left to release it.
  second = drives_.open("B:OTHER.DAT", 1, OpenMode::random);
  EXPECT_EQ(error_number_of([&] { drives_.open("B:MOVE.DAT", 1, OpenMode::random); }), 0)
      << "assigning over an open file closes it";
}

TEST_F(DrivesTest, InjectedFaultsNameTheFileByItsDosName) {
  write_file(dir("A") / "smith.dmo", "DATA");
  testing::OnceFaults faults;
  drives_.set_fault_injector(&faults);

  // A fault set here strikes once and is then used up, which is why the same call succeeds later
  // without the entry being removed.
  faults.faults[{Operation::open, "SMITH.DMO"}] = 71;
  EXPECT_EQ(error_number_of([&] { drives_.open("a:smith.dmo", 4, OpenMode::random); }), 71);
  // SMITH.DMO has no open fault left, so the check falls through to the name exactly as the caller
  // wrote it.
  faults.faults[{Operation::open, "A:SMITH.DMO"}] = 70;
  EXPECT_EQ(error_number_of([&] { drives_.open("A:SMITH.DMO", 4, OpenMode::random); }), 70)
      << "the name as written counts too";
  RecordFile file = drives_.open("A:SMITH.DMO", 4, OpenMode::random);

  // The file on the disk is smith.dmo, yet its reads and writes look for faults under the
  // upper-case DOS name.
  faults.faults[{Operation::read, "SMITH.DMO"}] = 72;
  faults.faults[{Operation::write, "SMITH.DMO"}] = 61;
  std::array<std::uint8_t, 4> record{};
  EXPECT_EQ(error_number_of([&] { file.read(1, record); }), 72);
  EXPECT_EQ(error_number_of([&] { file.write(1, bytes_of("NEWS")); }), 61);
  // The fault of the line before is used up, so this write reaches the disk; the file's final
  // contents confirm it.
  EXPECT_EQ(error_number_of([&] { file.write(1, bytes_of("NEWS")); }), 0);
  file.close();
  EXPECT_EQ(read_file(dir("A") / "smith.dmo"), "NEWS");

  faults.faults[{Operation::remove, "SMITH.DMO"}] = 70;
  EXPECT_EQ(error_number_of([&] { drives_.remove("A:Smith.DMO"); }), 70);
  // The fault is thrown before the unlink, so a failed remove leaves the file in place.
  EXPECT_TRUE(fs::exists(dir("A") / "smith.dmo"));
}

TEST_F(DrivesTest, SpaceOfADrive) {
  EXPECT_TRUE(drives_.space('A').has_value());
  // F is not in the map of drives, so there is no directory to measure. With the override set
  // below, the figures are no longer taken from the disk.
  EXPECT_FALSE(drives_.space('F').has_value());
  drives_.set_space_override(DiskSpace{1000, 10});
  const auto space = drives_.space('A');
  ASSERT_TRUE(space.has_value());
  EXPECT_EQ(space->total, 1000u);
  EXPECT_EQ(space->available, 10u);
}

}  // namespace
}  // namespace vocato::platform
