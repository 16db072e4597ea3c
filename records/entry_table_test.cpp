/*
 * Checks the order key's form, the order sorting gives, and the table's capacity. The sort test
 * builds rows whose shown type can differ from the type in their key, then reads the section
 * numbers back as labels to see where each row went.
 */
#include "records/entry_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vocato::records {
namespace {

const PersonCode code = person_code_from("LEE A");

TEST(EntryTable, OrderKeyIsTheTypeAsTextThenTheKey) {
  const RecordKey key(code, 52, {0x27, 0x10}, 1);
  EXPECT_EQ(order_key_for(key), " 12" + std::string(key.as_text()));
  EXPECT_EQ(order_key_for(RecordKey(code, 40, {}, 1)).substr(0, 3), " 40");
  EXPECT_EQ(order_key_for(RecordKey(code, 60, {}, 1)).substr(0, 3), " 60");
  // The type passed in overrides the key's own 52, which is how an entry is marked deleted while
  // its key stays intact.
  EXPECT_EQ(order_key_for(99, key).substr(0, 3), " 99");
}

TEST(EntryTable, SortsByOrderKeyWithTheSystemSort) {
  EntryTable table;
  auto add = [&](std::uint8_t type, std::uint16_t sort_value, int section,
                 std::uint8_t record_type_shown) {
    // The key keeps its real type; only the prefix of the order key uses record_type_shown.
    RecordKey key(code, type, {}, 1);
    key.set_sort_value(sort_value);
    ASSERT_TRUE(table.append(
        {order_key_for(record_type_shown, key), section, 0, EntrySource::history, section, 0}));
  };
  add(40, 10000, 10, 40);
  add(52, 9000, 3, 52);  // types 50-59 sort with the 10s, before 20
  add(20, 9000, 7, 20);
  add(40, 9000, 11, 99);  // a deleted row sorts behind the live ones
  add(40, 9000, 9, 40);   // same type, lower sort value first
  table.sort();
  std::vector<int> sections;
  for (const EntryRow& row : table.rows()) sections.push_back(row.section);
  // The prefixes run " 12", " 20", " 40", " 40", " 99"; the sort value decides between the two
  // 40s, putting 9000 before 10000.
  EXPECT_EQ(sections, (std::vector<int>{3, 7, 9, 10, 11}));

  // Equal order keys come out swapped, as the index sort leaves them.
  EntryTable twins;
  // Both rows share this text, so only section and source tell them apart after sorting.
  const std::string same = order_key_for(RecordKey(code, 40, {}, 1));
  twins.append({same, 1, 0, EntrySource::history, 1, 0});
  twins.append({same, 2, 0, EntrySource::journal, 1, 0});
  twins.sort();
  EXPECT_EQ(twins.row(1).section, 2);
  EXPECT_EQ(twins.row(2).section, 1);
}

TEST(EntryTable, HoldsAtMost207Rows) {
  EntryTable table;
  // ASSERT stops the test at the first refused row, so the checks below start from a table filled
  // exactly to capacity.
  for (std::size_t i = 0; i < EntryTable::capacity; ++i) ASSERT_TRUE(table.append({}));
  EXPECT_TRUE(table.full());
  EXPECT_FALSE(table.append({}));
  EXPECT_EQ(table.size(), 207u);
}

}  // namespace
}  // namespace vocato::records
