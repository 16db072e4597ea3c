#include "records/skill_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "records/catalog_slot.h"
#include "records/skill_files.h"
#include "records/test_support/test_drive.h"

namespace vocato::records {
namespace {

using platform::OpenMode;
using platform::RecordFile;

// TMP.SKL and SKILL.TBL as the build leaves them for three catalog skills
// and a user catalog with BEEKEEPING in slot 2.
class SkillTableTest : public ::testing::Test {
 protected:
  SkillTableTest() {
    // Sorted by name, as the table requires; the codes are therefore out of order, which is why a
    // separate index is needed.
    const std::vector<SkillRecord> sorted{{10, "BUDGETING"}, {9, "TYPING"}, {300, "WELDING"}};
    long r = 0;
    for (const SkillRecord& record : sorted) record.write_to(tmp_, ++r);
    for (int k = 1; k <= user_catalog_size; ++k) {
      // A free slot still gets a record with its own code, and its name reads back as blanks, not
      // NULs, so it does not end the record count.
      SkillRecord(user_skill_code(k), k == 2 ? "BEEKEEPING" : "").write_to(tmp_, ++r);
    }
    // In the order of the codes' decimal text: " 10", " 300", " 32001" ... " 32010", " 9".
    std::vector<SkillIndexEntry> index{{10, 1}, {300, 3}};
    for (int k = 1; k <= user_catalog_size; ++k) {
      // User slot k follows the three catalog skills, so its index entry points at record 3 + k.
      index.emplace_back(user_skill_code(k), static_cast<std::int16_t>(3 + k));
    }
    // Code 9 goes last because the index is ordered by text, and " 9" sorts after " 32010".
    index.emplace_back(9, 2);
    long position = 0;
    for (const SkillIndexEntry& entry : index) entry.write_to(tbl_, ++position);
  }

  // Declared before the two files because members are initialized in this order and both files are
  // opened through it.
  testing::TestDrive drive_;
  RecordFile tmp_ = drive_.drives().open("B:TMP.SKL", skill_record_length, OpenMode::random);
  RecordFile tbl_ =
      drive_.drives().open("B:SKILL.TBL", skill_index_record_length, OpenMode::random);
};

TEST_F(SkillTableTest, CountsTheCatalogSkillsBeforeTheUserTail) {
  const SkillTable table = SkillTable::counted(tmp_, tbl_);
  // The 13 records less the 10 user slots leave 3.
  EXPECT_EQ(table.catalog_skill_count(), 3);
  EXPECT_EQ(table.record_count(), 13);
  EXPECT_EQ(table.record(2).name(), padded_skill_name("TYPING"));
  EXPECT_EQ(table.user_skill(2), padded_skill_name("BEEKEEPING"));
  EXPECT_EQ(table.user_skill(1), std::string(20, ' '));
}

TEST_F(SkillTableTest, ACodeLeadsThroughTheIndexToItsRecord) {
  const SkillTable table = SkillTable::counted(tmp_, tbl_);
  struct Case {
    std::int16_t code;
    std::optional<std::string> name;  // nothing: an invalid skill
  };
  const Case cases[] = {
      {9, "TYPING"},         {300, "WELDING"},
      {32002, "BEEKEEPING"},  // the user codes are in the index from the start
      {32010, ""},            // a free slot is found, with a blank name
      {301, std::nullopt},    // a code of a catalog the person no longer has
      {0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const auto found = table.find_by_code(c.code);
    ASSERT_EQ(found.has_value(), c.name.has_value());
    const long r = table.record_of_code(c.code);
    // Both lookups must agree: a record number of 0 goes with an empty result.
    EXPECT_EQ(r != 0, c.name.has_value()) << "record " << r;
    if (found) {
      EXPECT_EQ(found->code(), c.code);
      EXPECT_EQ(found->name(), padded_skill_name(*c.name));
      EXPECT_EQ(table.record(r), *found) << "the record the code leads to";
    }
  }
  EXPECT_FALSE(SkillTable(tmp_, 3).find_by_code(9)) << "no index, no lookup by code";
}

TEST_F(SkillTableTest, AnIndexLeadingOutsideTheTableFindsNothing) {
  // Overwrites the entry for code 10, so the code is still found in the index but its position
  // fails the range check against 13 records.
  SkillIndexEntry(10, 14).write_to(tbl_, 1);  // one past the last record
  EXPECT_FALSE(SkillTable::counted(tmp_, tbl_).find_by_code(10));
}

TEST_F(SkillTableTest, AUserSkillWrittenIsFoundByNameAndByCode) {
  SkillTable table = SkillTable::counted(tmp_, tbl_);
  EXPECT_EQ(table.find_by_name("CARPENTRY"), 0);
  table.write_user_skill(5, "CARPENTRY");
  EXPECT_EQ(table.find_by_name("CARPENTRY"), 32005);
  EXPECT_EQ(table.find_by_name("CARPENTRY", {.skip_user_tail = true}), 0);
  EXPECT_EQ(table.find_by_name("WELDING"), 300);
  ASSERT_TRUE(table.find_by_code(32005));
  EXPECT_EQ(table.find_by_code(32005)->name(), padded_skill_name("CARPENTRY"));

  tmp_.sync();  // the file's image goes to the disk
  const std::vector<std::uint8_t> bytes = drive_.bytes_of("TMP.SKL");
  ASSERT_EQ(bytes.size(), 13u * skill_record_length);
  EXPECT_EQ(bytes[7 * skill_record_length], 32005 & 0xFF) << "record m + 5 = 8";

  table.write_user_skill(0, "NOWHERE");
  table.write_user_skill(11, "NOWHERE");
  tmp_.sync();
  EXPECT_EQ(drive_.bytes_of("TMP.SKL").size(), 13u * skill_record_length);
  EXPECT_EQ(table.find_by_name("NOWHERE"), 0);
}

}  // namespace
}  // namespace vocato::records
