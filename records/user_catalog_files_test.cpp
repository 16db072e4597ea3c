/*
 * Checks that the two files holding a person's user catalog change together and keep every byte
 * outside the slots written. The fixture puts a .CAT and a TMP.SKL with one old skill on a scratch
 * drive; each test runs a commit and compares the bytes on the drive with contents built from
 * skill records. The last test repeats one commit for each of its steps, once killed and once
 * failing there, and after recovery accepts only the complete old pair or the complete new pair.
 */
#include "records/user_catalog_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/file_commit.h"
#include "platform/test_support/step_faults.h"
#include "records/catalog_slot.h"
#include "records/skill_record.h"
#include "records/test_support/test_drive.h"

namespace vocato::records {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Files = std::map<std::string, Bytes>;

// The records are joined without separators, so a record's offset is its index times the record
// length.
Bytes skill_bytes(const std::vector<SkillRecord>& records) {
  Bytes bytes;
  for (const SkillRecord& record : records) {
    bytes.insert(bytes.end(), record.bytes().begin(), record.bytes().end());
  }
  return bytes;
}

// The ten user-catalog records, `names` first and free slots after them.
Bytes user_records(const std::vector<std::string>& names) {
  std::vector<SkillRecord> records;
  for (int k = 1; k <= user_catalog_size; ++k) {
    // Slots count from 1 and `names` from 0. A free slot still carries its code: for {"ALPHA"},
    // slot 2 holds code 32002 and an empty name.
    const auto i = static_cast<std::size_t>(k - 1);
    records.emplace_back(user_skill_code(k), i < names.size() ? names[i] : "");
  }
  return skill_bytes(records);
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// These three records are the 3 that the tests pass as the number of catalog skills, which puts
// user slot k in record 3 + k of TMP.SKL. Change both together.
const Bytes sorted_part = skill_bytes({{7, "BAKING"}, {3, "CARPENTRY"}, {9, "WELDING"}});

UserCatalogNames names_of(const std::vector<std::string>& names) {
  UserCatalogNames all;
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i < names.size() ? names[i] : "";
  return all;
}

// Takes the drives alone so that run_killed_at can call it as it is, and so that the counted,
// killed and failing runs all go through the same steps.
void commit_juggling(platform::Drives& drives) {
  commit_user_catalog(drives, "B:LEE.CAT", "B:TMP.SKL", 3, names_of({"JUGGLING", "", "KNITTING"}));
}

class UserCatalogFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    drive.put_bytes("LEE.CAT", user_records({"ALPHA"}));
    drive.put_bytes("TMP.SKL", sorted_part + user_records({"ALPHA"}));
  }

  Files old_files() const {
    return {{"LEE.CAT", user_records({"ALPHA"})},
            {"TMP.SKL", sorted_part + user_records({"ALPHA"})}};
  }
  Files new_files() const {
    return {{"LEE.CAT", user_records({"JUGGLING", "", "KNITTING"})},
            {"TMP.SKL", sorted_part + user_records({"JUGGLING", "", "KNITTING"})}};
  }
  // Clearing first also removes whatever a killed or failed run left behind, so each round starts
  // from the same two files.
  void reset() {
    drive.clear();
    SetUp();
  }

  testing::TestDrive drive;
};

TEST_F(UserCatalogFiles, WriteTheTenSlotsAndTheTableTail) {
  commit_juggling(drive.drives());
  // The whole drive is compared, so a working file left over by the commit would fail the test
  // too.
  EXPECT_EQ(drive.files(), new_files());
}

TEST_F(UserCatalogFiles, KeepTheBytesAroundThem) {
  // A catalog with records after its ten slots, and a table with a record
  // after its tail: no program writes them, and none takes them away.
  const Bytes extra = skill_bytes({{1, "EXTRA"}});
  drive.put_bytes("LEE.CAT", user_records({"ALPHA"}) + extra);
  drive.put_bytes("TMP.SKL", sorted_part + user_records({"ALPHA"}) + extra);
  commit_juggling(drive.drives());
  EXPECT_EQ(drive.bytes_of("LEE.CAT"), user_records({"JUGGLING", "", "KNITTING"}) + extra);
  EXPECT_EQ(drive.bytes_of("TMP.SKL"),
            sorted_part + user_records({"JUGGLING", "", "KNITTING"}) + extra);
}

TEST_F(UserCatalogFiles, MakeFilesThatAreMissing) {
  drive.clear();
  // With 0 catalog skills the table has no sorted part: slot 1 is record 1, and both files come
  // out with the same bytes.
  commit_user_catalog(drive.drives(), "B:LEE.CAT", "B:TMP.SKL", 0, names_of({"JUGGLING"}));
  EXPECT_EQ(drive.files(), (Files{{"LEE.CAT", user_records({"JUGGLING"})},
                                  {"TMP.SKL", user_records({"JUGGLING"})}}));
}

// Data entry adds one skill: only its slot changes, so a new person's free
// slots stay 22 spaces, without the codes a whole rewrite gives them.
TEST_F(UserCatalogFiles, OneSkillChangesOnlyItsSlotInBoth) {
  const Bytes blank_slot(CatalogSlot::size, ' ');
  Bytes catalog = skill_bytes({{user_skill_code(1), "ALPHA"}});
  for (int k = 2; k <= user_catalog_size; ++k) catalog = catalog + blank_slot;
  drive.put_bytes("LEE.CAT", catalog);
  // The first 3 is the number of catalog skills and the second the slot, so JUGGLING goes to slot
  // 3 of the .CAT and record 6 of TMP.SKL.
  commit_user_skill(drive.drives(), "B:LEE.CAT", "B:TMP.SKL", 3, 3, "JUGGLING");

  Bytes expected = catalog;
  const Bytes juggling = skill_bytes({{user_skill_code(3), "JUGGLING"}});
  // Slot 3 starts after two whole slots, at byte offset 2 * 22 = 44.
  std::copy(juggling.begin(), juggling.end(), expected.begin() + 2 * CatalogSlot::size);
  EXPECT_EQ(drive.bytes_of("LEE.CAT"), expected);
  // TMP.SKL still has the fixture's tail, whose free slots carry codes, so slot 2 keeps its code
  // here while slot 2 of the .CAT stays blank.
  EXPECT_EQ(drive.bytes_of("TMP.SKL"), sorted_part + user_records({"ALPHA", "", "JUGGLING"}));
}

TEST_F(UserCatalogFiles, AKillOrAFailureAtAnyStepLeavesBothOldOrBothNew) {
  // A run without faults counts the steps first; that count is the range of the loop below.
  platform::test::StepCounter counter;
  drive.drives().set_fault_injector(&counter);
  commit_juggling(drive.drives());
  drive.drives().set_fault_injector(nullptr);
  const int steps = counter.steps;
  // Stops the test if counting breaks, as the loop would then check little or nothing.
  ASSERT_GT(steps, 4);

  int old_seen = 0;
  int new_seen = 0;
  for (int at = 1; at <= steps; ++at) {
    SCOPED_TRACE("step " + std::to_string(at) + " of " + std::to_string(steps));
    reset();
    // The kill has to happen: a run that ended normally would leave the new files and pass the
    // check below without testing anything.
    ASSERT_EQ(platform::test::run_killed_at(drive.drives(), at, commit_juggling),
              platform::test::ChildEnd::killed);
    // Recovery comes before the comparison because the old-or-new promise holds only once it has
    // run.
    platform::recover_interrupted_commits(drive.drives(), 'B');
    const Files killed = drive.files();
    EXPECT_TRUE(killed == old_files() || killed == new_files());

    reset();
    platform::test::StepCounter failing;
    // Only the step numbered `at` fails; the others go ahead, including those that follow the
    // failure.
    failing.on_step = [at](int step, platform::Operation, std::string_view) -> std::optional<int> {
      if (step == at) return 61;  // the disk is full
      return std::nullopt;
    };
    drive.drives().set_fault_injector(&failing);
    const int error = platform::test::error_number_of([&] { commit_juggling(drive.drives()); });
    // Taken out before recovery, which has to run without injected faults, and before `failing`
    // goes out of scope at the end of the round.
    drive.drives().set_fault_injector(nullptr);
    platform::recover_interrupted_commits(drive.drives(), 'B');
    const Files failed = drive.files();
    EXPECT_TRUE(failed == old_files() || failed == new_files());
    old_seen += failed == old_files() ? 1 : 0;
    new_seen += failed == new_files() ? 1 : 0;
    // A call that reports no error has promised the new files, so the old pair is no longer good
    // enough.
    if (error == 0) {
      EXPECT_EQ(failed, new_files()) << "a commit that did not fail";
    }
  }
  // Both outcomes must turn up over all steps; otherwise the either-or checks above could pass
  // with a commit that never takes effect.
  EXPECT_GT(old_seen, 0);
  EXPECT_GT(new_seen, 0);
}

}  // namespace
}  // namespace vocato::records
