/*
 * Checks that a commit leaves its files all old or all new, whether it succeeds, is dropped, fails
 * or is killed. Tests write through a FileCommit or lay out copies and a marker by hand, then
 * compare the whole directory, so that a leftover copy or marker shows up too. StepCounter, set as
 * the fault injector, counts the steps and fails chosen ones, while run_killed_at ends a run at a
 * given step.
 */
#include "platform/file_commit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_error.h"
#include "platform/test_support/scratch_directory.h"
#include "platform/test_support/step_faults.h"

namespace vocato::platform {
namespace {

namespace fs = std::filesystem;
using test::ChildEnd;
using test::error_number_of;
using test::run_killed_at;
using test::StepCounter;
using testing::read_file;
using testing::write_file;

using Files = std::map<std::string, std::string>;

// Every entry of a directory with its bytes (a directory as "<dir>").
Files files_in(const fs::path& dir) {
  Files files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    files[entry.path().filename().string()] =
        entry.is_directory() ? "<dir>" : read_file(entry.path());
  }
  return files;
}

// Records count from 1: with a length of 2, record 2 covers bytes 2 and 3, so writing A2 turns
// a1a2a3 into a1A2a3.
void put(RecordFile& file, long record, std::string_view bytes) {
  file.write(record, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// Drive B holds OLD-A and OLD-B; the commit changes record 2 of a copy of
// A.DAT, writes B.DAT afresh, makes C.DAT and writes the text file D.TXT
// whole, as one record of its bytes.
class FileCommitTest : public ::testing::Test {
 protected:
  // drives_ is built from temp_ and dir_, so those two must stay declared before it.
  FileCommitTest() : dir_(temp_.path() / "B"), drives_(temp_.path(), {{'B', dir_}}) {
    fs::create_directories(dir_);
    write_file(dir_ / "A.DAT", "a1a2a3");
    write_file(dir_ / "B.DAT", "b1b2");
  }

  // Static, so that it can be handed to run_killed_at. The length 7 for D.TXT is three letters
  // plus two CR LF pairs, and the lower-case name must come out as C.DAT.
  static void change_all(Drives& drives) {
    FileCommit commit(drives);
    put(commit.add("B:A.DAT", 2, CopyStart::old_contents), 2, "A2");
    put(commit.add("B:B.DAT", 2), 1, "B1");
    put(commit.add("b:c.dat", 2), 1, "C1");
    put(commit.add("B:D.TXT", 7), 1, "one\r\n\r\n");
    commit.commit();
  }

  const Files old_files{{"A.DAT", "a1a2a3"}, {"B.DAT", "b1b2"}};
  const Files new_files{
      {"A.DAT", "a1A2a3"}, {"B.DAT", "B1"}, {"C.DAT", "C1"}, {"D.TXT", "one\r\n\r\n"}};

  testing::ScratchDirectory temp_;
  fs::path dir_;
  Drives drives_;
};

TEST_F(FileCommitTest, PutsEveryNewCopyInPlaceAndLeavesNothingElse) {
  change_all(drives_);
  EXPECT_EQ(files_in(dir_), new_files);
}

TEST_F(FileCommitTest, ADroppedCommitLeavesTheFilesAsTheyWere) {
  {
    FileCommit commit(drives_);
    put(commit.add("B:A.DAT", 2), 1, "XX");
    put(commit.add("B:D.DAT", 2), 1, "XX");
  }
  EXPECT_EQ(files_in(dir_), old_files);
}

TEST_F(FileCommitTest, CopiesAndTheMarkerAreNoFilesOfTheDrive) {
  FileCommit commit(drives_);
  put(commit.add("B:SMITH.DMO", 2), 1, "S1");
  put(commit.add("B:01.SKL", 2), 1, "K1");
  write_file(dir_ / commit_marker_name, "SMITH.DMO\nend\n");
  EXPECT_TRUE(fs::exists(dir_ / new_copy_name("SMITH.DMO")));
  EXPECT_TRUE(drives_.list('B', "DMO").empty());
  EXPECT_TRUE(drives_.list('B', "SKL").empty());
  EXPECT_FALSE(drives_.exists("B:SMITH.DMO"));
  EXPECT_EQ(error_number_of([&] { drives_.open("B:.SMITH.DMO.new", 2, OpenMode::input); }), 64);
  fs::remove(dir_ / commit_marker_name);
}

// The first add succeeds, so B is the commit's drive for the refused calls that follow.
TEST_F(FileCommitTest, RefusesWhatCannotBeCommitted) {
  FileCommit commit(drives_);
  commit.add("B:A.DAT", 2);
  EXPECT_EQ(error_number_of([&] { commit.add("B:A.DAT", 2); }), 55) << "added twice";
  EXPECT_EQ(error_number_of([&] { commit.add("B:CON.TXT", 2); }), 64) << "a device";
  EXPECT_EQ(error_number_of([&] { commit.add("B:../X", 2); }), 64);
  // A name without a drive has drive 0, which differs from B.
  EXPECT_THROW(commit.add("X.DAT", 2), std::invalid_argument) << "another drive";
  const RecordFile open = drives_.open("B:B.DAT", 2, OpenMode::input);
  EXPECT_EQ(error_number_of([&] { commit.add("B:B.DAT", 2); }), 55) << "open already";
}

TEST_F(FileCommitTest, ASingleFileIsRenamedInPlaceWithoutAMarker) {
  StepCounter steps;
  drives_.set_fault_injector(&steps);
  FileCommit commit(drives_);
  put(commit.add("B:A.DAT", 2), 1, "XX");
  commit.commit();
  EXPECT_EQ(files_in(dir_), (Files{{"A.DAT", "XX"}, {"B.DAT", "b1b2"}}));
  // Each step on the marker passes commit_marker_name to the injector, so a count of 0 shows that
  // mark() did not run.
  EXPECT_EQ(std::count(steps.names.begin(), steps.names.end(), commit_marker_name), 0);
}

// Runs the commit once to learn its number of steps, then fails each step in turn from a fresh
// directory. The fault hits a single step, so the destructor's own work meets none: before the
// marker it discards the copies, giving old_files, and after it a second commit() completes,
// giving new_files.
TEST_F(FileCommitTest, AFailureAtAnyStepLeavesAllOldOrAllNewAndCanBeRetried) {
  StepCounter counter;
  drives_.set_fault_injector(&counter);
  change_all(drives_);
  const int steps = counter.steps;
  ASSERT_GT(steps, 10);

  for (int failing = 1; failing <= steps; ++failing) {
    SCOPED_TRACE("step " + std::to_string(failing) + " fails");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    write_file(dir_ / "A.DAT", "a1a2a3");
    write_file(dir_ / "B.DAT", "b1b2");
    counter.steps = 0;
    counter.on_step = [&](int step, Operation, std::string_view) -> std::optional<int> {
      if (step == failing) return error_number::disk_full;
      return std::nullopt;
    };
    EXPECT_EQ(error_number_of([&] { change_all(drives_); }), error_number::disk_full);
    const Files after = files_in(dir_);
    EXPECT_TRUE(after == old_files || after == new_files) << "a mix of old and new";
    counter.on_step = nullptr;
    // Works from either outcome: record 2 of A.DAT becomes A2 whether it was a2 or A2 before.
    change_all(drives_);
    EXPECT_EQ(files_in(dir_), new_files) << "the commit works again";
  }
}

// Renames run in the order of the add() calls, so A.DAT is in place when B.DAT fails. The second
// commit() skips A.DAT and the writing of the marker, renames B.DAT and removes the marker.
TEST_F(FileCommitTest, ACommitThatFailedCanBeFinishedByCallingItAgain) {
  StepCounter counter;
  drives_.set_fault_injector(&counter);
  FileCommit commit(drives_);
  put(commit.add("B:A.DAT", 2), 1, "XX");
  put(commit.add("B:B.DAT", 2), 1, "YY");
  // The rename of B.DAT fails once, after the marker is in place and A.DAT is new.
  counter.on_step = [](int, Operation operation, std::string_view name) -> std::optional<int> {
    if (operation == Operation::rename && name == "B.DAT") return error_number::device_io;
    return std::nullopt;
  };
  EXPECT_EQ(error_number_of([&] { commit.commit(); }), error_number::device_io);
  EXPECT_TRUE(fs::exists(dir_ / commit_marker_name));
  counter.on_step = nullptr;
  commit.commit();
  EXPECT_EQ(files_in(dir_), (Files{{"A.DAT", "XX"}, {"B.DAT", "YY"}}));
}

TEST_F(FileCommitTest, AKillAtAnyStepOfACommitOrOfItsRecoveryLeavesAllOldOrAllNew) {
  StepCounter counter;
  drives_.set_fault_injector(&counter);
  change_all(drives_);
  const int steps = counter.steps;
  drives_.set_fault_injector(nullptr);

  int old_seen = 0;
  int new_seen = 0;
  // The extra round, steps + 1, lies beyond the last step, so the commit there runs to its end.
  for (int kill_at = 1; kill_at <= steps + 1; ++kill_at) {
    // A recovery that is killed too, at each of its own steps, still ends right.
    for (int recovery_kill_at = 1; recovery_kill_at <= 4; ++recovery_kill_at) {
      SCOPED_TRACE("commit killed at step " + std::to_string(kill_at) + ", recovery at step " +
                   std::to_string(recovery_kill_at));
      fs::remove_all(dir_);
      fs::create_directories(dir_);
      write_file(dir_ / "A.DAT", "a1a2a3");
      write_file(dir_ / "B.DAT", "b1b2");
      // A kill runs no destructor, so what change_all leaves behind is for recovery alone to
      // settle. A run that ends unkilled is accepted too.
      ASSERT_NE(run_killed_at(drives_, kill_at, change_all), ChildEnd::failed);
      ASSERT_NE(run_killed_at(drives_, recovery_kill_at,
                              [](Drives& drives) { recover_interrupted_commits(drives, 'B'); }),
                ChildEnd::failed);
      recover_interrupted_commits(drives_, 'B');
      const Files after = files_in(dir_);
      if (after == old_files) {
        ++old_seen;
      } else if (after == new_files) {
        ++new_seen;
      } else {
        ADD_FAILURE() << "a mix of old and new";
      }
    }
  }
  // Both outcomes must turn up, or the kills would have missed one side of the moment the marker
  // goes in.
  EXPECT_GT(old_seen, 0);
  EXPECT_GT(new_seen, 0);
}

// The marker lists A.DAT and C.DAT, so their copies are renamed, C.DAT as a new file. The copy of
// B.DAT is not listed and is removed as an orphan.
TEST_F(FileCommitTest, RecoveryFinishesAMarkedCommitAndDropsCopiesWithoutOne) {
  write_file(dir_ / new_copy_name("A.DAT"), "NEW-A");
  write_file(dir_ / new_copy_name("C.DAT"), "NEW-C");
  write_file(dir_ / new_copy_name("B.DAT"), "stray");
  write_file(dir_ / commit_marker_name, "A.DAT\nC.DAT\nend\n");
  recover_interrupted_commits(drives_, 'B');
  EXPECT_EQ(files_in(dir_), (Files{{"A.DAT", "NEW-A"}, {"B.DAT", "b1b2"}, {"C.DAT", "NEW-C"}}));
}

// The four markers lack the end line, lack its newline, name a path and name a drive. Each must
// cause no rename at all, and the marker and the copy of A.DAT must be gone afterwards.
TEST_F(FileCommitTest, RecoveryTrustsOnlyAWholeMarkerNamingFilesOfItsOwnDrive) {
  // A copy that a marker naming "../OUT/A.DAT" would take for its own.
  fs::create_directories(dir_ / ".../OUT");
  fs::create_directories(temp_.path() / "OUT");
  for (const char* marker : {"A.DAT\n", "A.DAT\nend", "../OUT/A.DAT\nend\n", "A:A.DAT\nend\n"}) {
    SCOPED_TRACE(marker);
    write_file(dir_ / new_copy_name("A.DAT"), "NEW-A");
    // new_copy_name puts a dot in front, giving .../OUT/A.DAT.new, a path inside the directory
    // "..." made above. Without the check of names the rename would reach OUT beside B.
    write_file(dir_ / new_copy_name("../OUT/A.DAT"), "NEW-A");
    write_file(dir_ / commit_marker_name, marker);
    recover_interrupted_commits(drives_, 'B');
    Files after = files_in(dir_);
    after.erase("...");
    EXPECT_EQ(after, old_files);
    EXPECT_TRUE(files_in(temp_.path() / "OUT").empty());
  }
}

// Links another user may plant in a shared drive directory where the copies
// and the marker's copy will be made.
TEST_F(FileCommitTest, NoCopyIsWrittenThroughALinkPlantedInItsPlace) {
  // Lies outside the drive, so a copy written through one of the links would show as changed bytes
  // here.
  write_file(temp_.path() / "victim", "victim");
  for (const std::string& name :
       {new_copy_name("A.DAT"), new_copy_name("B.DAT"), std::string(commit_marker_name) + ".new"}) {
    fs::create_symlink(temp_.path() / "victim", dir_ / name);
  }
  change_all(drives_);
  EXPECT_EQ(read_file(temp_.path() / "victim"), "victim");
  EXPECT_EQ(files_in(dir_), new_files);
}

// The link and the directory bear the names of listed copies but are not plain files, so
// roll_forward skips them. remove_orphans then unlinks the link itself and passes over the
// directory, which is why that one is still expected.
TEST_F(FileCommitTest, RecoveryNeverPutsALinkOrADirectoryInPlaceOfAFile) {
  write_file(temp_.path() / "victim", "planted");
  fs::create_symlink(temp_.path() / "victim", dir_ / new_copy_name("A.DAT"));
  fs::create_directory(dir_ / new_copy_name("B.DAT"));
  write_file(dir_ / commit_marker_name, "A.DAT\nB.DAT\nend\n");
  recover_interrupted_commits(drives_, 'B');
  EXPECT_FALSE(fs::is_symlink(dir_ / "A.DAT"));
  Files expected = old_files;
  expected[new_copy_name("B.DAT")] = "<dir>";
  EXPECT_EQ(files_in(dir_), expected);
  EXPECT_EQ(read_file(temp_.path() / "victim"), "planted");
}

// The copy is in staged_copies_ of the same Drives, which keeps remove_orphans from taking it for
// an orphan; otherwise the rename in commit() would find no copy.
TEST_F(FileCommitTest, RecoveryLeavesTheCopiesOfALiveCommitAlone) {
  FileCommit commit(drives_);
  put(commit.add("B:A.DAT", 2), 1, "XX");
  recover_interrupted_commits(drives_, 'B');
  commit.commit();
  EXPECT_EQ(files_in(dir_), (Files{{"A.DAT", "XX"}, {"B.DAT", "b1b2"}}));
}

// E is not among the drives given to Drives, while B in the second part has a path that was not
// created.
TEST_F(FileCommitTest, RecoveryOfADriveWithoutADirectoryDoesNothing) {
  EXPECT_NO_THROW(recover_interrupted_commits(drives_, 'E'));
  Drives missing(temp_.path(), {{'B', temp_.path() / "NONE"}});
  EXPECT_NO_THROW(recover_interrupted_commits(missing, 'B'));
}

struct FlushCase {
  const char* label;
  std::vector<std::string> names;
  std::vector<std::string> flushed;  // the sync steps, in order
};

// Names the case in test output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const FlushCase& c, std::ostream* out) {
  *out << c.label;
}

class CommitFlushTest : public FileCommitTest, public ::testing::WithParamInterface<FlushCase> {};

// A commit flushes its copies, its marker and the directory when one of its
// files is durable, and nothing when every file is derived; the renames and
// the marker are the same either way.
TEST_P(CommitFlushTest, FlushesOnlyWhatADurableFileNeeds) {
  const FlushCase& c = GetParam();
  StepCounter steps;
  std::vector<std::string> flushed;
  int renames = 0;
  steps.on_step = [&](int, Operation operation, std::string_view name) -> std::optional<int> {
    // Files give their own name and the directory gives its drive, so the order of this list shows
    // the order of the flushes.
    if (operation == Operation::sync) flushed.emplace_back(name);
    if (operation == Operation::rename) ++renames;
    return std::nullopt;
  };
  drives_.set_fault_injector(&steps);
  FileCommit commit(drives_);
  for (const std::string& name : c.names) put(commit.add(name, 2), 1, "N1");
  commit.commit();
  drives_.set_fault_injector(nullptr);
  EXPECT_EQ(flushed, c.flushed);
  EXPECT_EQ(renames, static_cast<int>(c.names.size()) + (c.names.size() > 1 ? 1 : 0));
  for (const std::string& name : c.names) {
    EXPECT_EQ(read_file(dir_ / name.substr(2)), "N1") << name;
  }
  EXPECT_EQ(files_in(dir_).size(), 2 + c.names.size()) << "no copy or marker left";
}

// In the last case LEE.CAT is durable, so TMP.SKL is flushed with it. The three B: entries are the
// directory after the marker is put in place, after the copies are renamed and after the marker is
// removed.
INSTANTIATE_TEST_SUITE_P(
    Durability, CommitFlushTest,
    ::testing::Values(FlushCase{"working_skill_table", {"B:TMP.SKL", "B:SKILL.TBL"}, {}},
                      FlushCase{"resume_text", {"B:RESTEXT.DAT"}, {}},
                      FlushCase{"person_header", {"B:LEE.DMO"}, {"LEE.DMO", "B:"}},
                      FlushCase{"catalog_with_the_table",
                                {"B:LEE.CAT", "B:TMP.SKL"},
                                {"LEE.CAT", "TMP.SKL", ".vocato-commit", "B:", "B:", "B:"}}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

}  // namespace
}  // namespace vocato::platform
