/*
 * Checks the text order of skill codes, the table sort, the file names, the record counts and the
 * category lookups. The sort cases build entries as key text plus two trailing bytes, the shape
 * sort_table expects, and the counting case works on a real TMP.SKL in a test drive.
 */
#include "records/skill_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/category_table.h"
#include "records/decimal_text.h"
#include "records/skill_record.h"
#include "records/test_support/test_drive.h"

namespace vocato::records {
namespace {

using platform::OpenMode;

// The two bytes stand for the low and high byte of a number and lie outside the sort key.
std::string entry(const std::string& key, std::uint8_t a, std::uint8_t b) {
  return key + std::string{static_cast<char>(a), static_cast<char>(b)};
}

TEST(SkillFiles, CodeTextAndItsOrder) {
  EXPECT_EQ(skill_code_text(9), " 9");
  EXPECT_EQ(skill_code_text(0), " 0");
  EXPECT_EQ(skill_code_text(32001), " 32001");
  EXPECT_EQ(skill_code_text(-5), "-5");
  struct Case {
    std::int16_t lower;
    std::int16_t higher;
  };
  // The order is by bytes, not by value: " 10" comes before " 9" because '1' is below '9', and "
  // 9" comes before "-5" because a blank is below a minus sign.
  for (const Case c :
       {Case{10, 9}, Case{32001, 9}, Case{32001, 4}, Case{1, 10}, Case{9, -5}, Case{-10, -5}}) {
    EXPECT_LT(compare_bytes(skill_code_text(c.lower), skill_code_text(c.higher)), 0)
        << c.lower << " before " << c.higher;
  }
}

TEST(SkillFiles, SortTableOrdersTheIndexPass) {
  // Index-pass entries: decimal text of the code, then the record number.
  std::vector<std::string> entries{entry(skill_code_text(9), 1, 0),
                                   entry(skill_code_text(32001), 3, 0),
                                   entry(skill_code_text(10), 2, 0)};
  // With three entries the gap is 1 throughout: 9, 32001, 10 becomes 32001, 9, 10, then 32001, 10,
  // 9, and finally 10, 32001, 9.
  sort_table(entries);
  EXPECT_EQ(entries, (std::vector<std::string>{entry(" 10", 2, 0), entry(" 32001", 3, 0),
                                               entry(" 9", 1, 0)}));
}

TEST(SkillFiles, SortTableKeysLeaveOutTheLastTwoBytes) {
  // Name-pass entries with equal names: the codes do not take part in the
  // comparison, so the two are swapped like any equal keys.
  const std::string name = padded_skill_name("TYPING");
  std::vector<std::string> entries{entry(name, 1, 0), entry(name, 2, 0)};
  // Two entries mean a single comparison at gap 1; neither key is below the other, so they change
  // places.
  sort_table(entries);
  EXPECT_EQ(entries, (std::vector<std::string>{entry(name, 2, 0), entry(name, 1, 0)}));
}

TEST(SkillFiles, NamesAndCounts) {
  EXPECT_EQ(skill_table_file_name('B'), "B:TMP.SKL");
  EXPECT_EQ(skill_index_file_name('C'), "C:SKILL.TBL");
  EXPECT_EQ(catalog_file_name('B', "05"), "B:05.SKL");
  EXPECT_EQ(padded_skill_name("WELDING"), "WELDING             ");
  EXPECT_EQ(padded_skill_name(std::string(25, 'X')), std::string(20, 'X'));

  testing::TestDrive drive;
  auto tmp = drive.drives().open("B:TMP.SKL", skill_record_length, OpenMode::output);
  // The file has no records yet, so the subtraction would give -10 and the result is held at 0.
  EXPECT_EQ(catalog_skill_count(tmp), 0);
  for (long r = 1; r <= 15; ++r)
    SkillRecord(static_cast<std::int16_t>(r), "SKILL").write_to(tmp, r);
  EXPECT_EQ(catalog_skill_count(tmp), 5);  // 5 sorted + 10 user records, then the end
  SkillRecord().write_to(tmp, 9);          // a NUL name ends it earlier
  // Records 10 to 15 are still in the file, but the scan stops at record 9 and never reaches them.
  EXPECT_EQ(skill_record_count(tmp), 8);
  EXPECT_EQ(catalog_skill_count(tmp), 0);
}

TEST(CategoryTable, RowsCodesAndNames) {
  ASSERT_EQ(category_table().size(), 25u);
  for (int v = 1; v <= 25; ++v) {
    const Category* c = category_of(v);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->value, v);
    EXPECT_EQ(std::string(c->catalog_code), (v < 10 ? "0" : "") + std::to_string(v));
    // Comparing pointers shows that both lookups lead to the same row, not just to equal ones.
    EXPECT_EQ(category_for_code(c->catalog_code), c);
  }
  EXPECT_EQ(category_of(5)->name, "Business");
  EXPECT_EQ(category_of(15)->name, "Lab Tech");
  EXPECT_EQ(category_of(25)->name, "Transprt");
  EXPECT_EQ(category_of(0), nullptr);
  EXPECT_EQ(category_of(26), nullptr);
  // A code must have its leading zero; a blank in its place matches nothing.
  EXPECT_EQ(category_for_code(" 5"), nullptr);
}

}  // namespace
}  // namespace vocato::records
