/*
 * Checks that creating a person's files is all or nothing. A plain run fixes the exact bytes
 * expected; the same creation is then killed at one step after another, and after recovery drive B
 * must hold either no file or the complete set. Both the two-file set of a person without history
 * and the four-file set of one with history are tried, and the drive is cleared before each killed
 * run.
 */
#include "records/new_person_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/test_support/step_faults.h"
#include "records/catalog_slot.h"
#include "records/history_record.h"
#include "records/test_support/test_drive.h"

namespace vocato::records {
namespace {

using platform::test::ChildEnd;
using platform::test::run_killed_at;

using Files = testing::TestDrive::Files;

const HeaderRecord ann_lee = HeaderRecord::for_new_person(
    PersonCode{'L', 'E', 'E', ' ', 0xF5, 'A', 'N', 'N', 0x1D, 0x01}, "Ann Lee");

void make_lee(platform::Drives& drives) {
  NewPersonFiles files(drives, 'B', "LEE");
  files.open();
  files.write_and_commit(ann_lee);
}

// The catalog is ten blank slots of 22 bytes, 220 spaces. A person without history has no .OMN or
// .OKY yet.
Files whole_lee() {
  return {{"LEE.DMO", {ann_lee.bytes().begin(), ann_lee.bytes().end()}},
          {"LEE.CAT", std::vector<std::uint8_t>(220, ' ')}};
}

TEST(NewPersonFiles, MakeTheHeaderAndTheBlankUserCatalog) {
  testing::TestDrive drive;
  make_lee(drive.drives());
  EXPECT_EQ(drive.files(), whole_lee());
}

TEST(NewPersonFiles, LeaveNothingWhenDroppedBeforeTheyAreWritten) {
  testing::TestDrive drive;
  {
    NewPersonFiles files(drive.drives(), 'B', "LEE");
    files.open();
  }
  EXPECT_TRUE(drive.files().empty());
}

TEST(NewPersonFiles, AKillAtAnyStepLeavesNoPersonOrAWholeOne) {
  testing::TestDrive drive;
  // A complete run counts the steps first, so that the loop below can kill at each of them.
  platform::test::StepCounter counter;
  drive.drives().set_fault_injector(&counter);
  make_lee(drive.drives());
  drive.drives().set_fault_injector(nullptr);
  const int steps = counter.steps;

  bool none_seen = false;
  bool whole_seen = false;
  for (int kill_at = 1; kill_at <= steps; ++kill_at) {
    SCOPED_TRACE("killed at step " + std::to_string(kill_at));
    drive.clear();
    ASSERT_EQ(run_killed_at(drive.drives(), kill_at, make_lee), ChildEnd::killed);
    platform::recover_interrupted_commits(drive.drives(), 'B');
    const Files after = drive.files();
    none_seen |= after.empty();
    whole_seen |= after == whole_lee();
    EXPECT_TRUE(after.empty() || after == whole_lee()) << after.size() << " files";
  }
  // Both outcomes must turn up, or the kills would have covered just one side of the commit.
  EXPECT_TRUE(none_seen);
  EXPECT_TRUE(whole_seen);
}

// A person made with his first save already done (an import): the four
// files together, each exactly as given, or none of them after a kill.
TEST(NewPersonFiles, MakeAPersonWithHisHistoryInOneCommit) {
  SavedPerson saved;
  saved.header_file.assign(ann_lee.bytes().begin(), ann_lee.bytes().end());
  saved.history.assign(2 * HistoryRecord::size, 'h');
  saved.index.assign(std::size_t{2} * 16, 'i');
  saved.catalog[2] = CatalogSlot(user_skill_code(3), "COBOL");
  const auto make = [&](platform::Drives& drives) {
    NewPersonFiles(drives, 'B', "LEE").write_and_commit(saved);
  };
  Files whole = whole_lee();
  whole["LEE.OMN"] = saved.history;
  whole["LEE.OKY"] = saved.index;
  // catalog[2] is slot 3: its 22 bytes start at offset 44, after two blank slots.
  std::copy(saved.catalog[2].bytes().begin(), saved.catalog[2].bytes().end(),
            whole["LEE.CAT"].begin() + std::ptrdiff_t{2} * 22);

  testing::TestDrive drive;
  make(drive.drives());
  EXPECT_EQ(drive.files(), whole);
  // The steps are not counted here: the loop ends at the first run that is not killed, or after
  // 12.
  for (int kill_at = 1; kill_at <= 12; ++kill_at) {
    drive.clear();
    if (run_killed_at(drive.drives(), kill_at, make) != ChildEnd::killed) break;
    platform::recover_interrupted_commits(drive.drives(), 'B');
    const Files after = drive.files();
    EXPECT_TRUE(after.empty() || after == whole) << "killed at step " << kill_at;
  }
}

}  // namespace
}  // namespace vocato::records
