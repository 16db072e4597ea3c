/*
 * Checks how stored records turn into the text of a page's fields. Single groups are decoded from
 * one history record, demographics are loaded from the header and its extension, and whole pages
 * are filled from entry rows whose records come through a callback. Values are read back by field
 * number, which follows the order of the field list, starting at 1 and counting key fields.
 */
#include "history/stored_values.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "entry/test_support/form_fixture.h"
#include "records/dates.h"

namespace vocato::entry {
namespace {

using records::FieldDescriptor;
using records::HistoryRecord;
using records::RecordKey;

const records::PersonCode person = records::person_code_from("LEE1234567");

// The sort byte tells apart two entries of the same type and part, as the row test needs.
RecordKey key(std::uint8_t type, std::uint8_t part, std::uint8_t sort = 1) {
  return RecordKey(person, type, {0, sort}, part);
}

// A concurrent-position group: the from pair (key), the until pair, a
// title, a skill and a field stored nowhere.
records::FieldList concurrent_fields() {
  // The key is field 1, so the data fields are 2 to 11. The last argument is the byte where the
  // value starts; a year with 0 there shares the number of the month before it, so fields 2 and 3
  // both come from byte 15.
  return testing::field_list({
      FieldDescriptor::key_field(30, 1, 1),
      FieldDescriptor::data_field(2, 3, 7, 'm', '-', 15),
      FieldDescriptor::data_field(2, 3, 10, 'Y', '-', 0),
      FieldDescriptor::data_field(2, 3, 25, 'M', '-', 17),
      FieldDescriptor::data_field(2, 3, 28, 'Y', '-', 0),
      FieldDescriptor::data_field(23, 4, 16, 'A', '-', 19),
      FieldDescriptor::data_field(20, 3, 51, 'S', '-', 65),
      FieldDescriptor::data_field(20, 4, 51, 'S', '-', 67),
      FieldDescriptor::data_field(20, 5, 51, 'S', '-', 69),
      FieldDescriptor::data_field(2, 6, 10, 'y', '-', 71),
      FieldDescriptor::data_field(5, 6, 20, 'N', '-', 0),
  });
}

class StoredValuesTest : public ::testing::Test {
 protected:
  testing::FormFixture f;
  history::PageState page{9, 1, concurrent_fields()};
};

TEST_F(StoredValuesTest, DecodesEachTypeBackToItsScreenForm) {
  HistoryRecord record;
  record.set_key(key(30, 1));
  // The number is (2005 - 1900) * 100 + 6, which the page splits into month "06" and year "05".
  record.set_int16_at(15, records::stored_date(2005, 6));  // 10506
  record.set_int16_at(17, 0);                              // blank until
  // Bytes 19 to 41 are 23 characters, so the 8 letters of the title come back with 15 blanks after
  // them.
  record.set_text(records::bytes_at(19, 41), "Organist");
  record.set_int16_at(65, 1003);  // TYPING
  record.set_int16_at(67, 4444);  // a code no catalog holds
  record.set_int16_at(69, 0);     // no skill
  record.set_int16_at(71, records::stored_year(2000));
  decode_group(page, 1, record, f.skills->table());

  const std::map<int, std::string> expected = {
      {2, "06"},
      {3, "05"},
      {4, "  "},
      {5, "  "},
      {6, "Organist" + std::string(15, ' ')},
      {7, "TYPING" + std::string(14, ' ')},
      {8, std::string(history::invalid_skill_text)},
      {9, std::string(20, ' ')},
      {10, "00"},  // the year 2000 shows as 00; only a stored 0 is blank
      {11, "     "},
  };
  for (const auto& [number, value] : expected) EXPECT_EQ(page.value(number), value) << number;
}

TEST_F(StoredValuesTest, ADateOfTheNineteenHundredsKeepsItsTwoDigits) {
  HistoryRecord record;
  // Divided by 100 this gives year 95 and remainder 12, the month; 8800 in the year field below
  // gives 88.
  record.set_int16_at(15, 9512);
  record.set_int16_at(71, 8800);
  decode_group(page, 1, record, f.skills->table());
  EXPECT_EQ(page.value(2), "12");
  EXPECT_EQ(page.value(3), "95");
  EXPECT_EQ(page.value(10), "88");
}

// A field from byte 513 on is read from the extension, not past the header.
TEST(StoredValues, DemographicsAreTheHeaderAndExtensionTextWithNulsBlank) {
  // Field 4 starts at byte 513, one past the 512 of the header, and so at byte 1 of the extension.
  history::PageState page(
      1, 1,
      testing::field_list({FieldDescriptor::key_field(10, 1, 1),
                           FieldDescriptor::data_field(4, 3, 20, 'A', 'M', 71),
                           FieldDescriptor::data_field(3, 4, 20, 'A', '-', 197),
                           FieldDescriptor::data_field(6, 5, 20, 'A', '-', 513)}));
  records::HeaderRecord header;
  header.set_text(records::bytes_at(71, 74), "Main");
  header.set_text(records::bytes_at(197, 198), "ab");  // byte 199 stays NUL
  // This text sits at byte 1 of the header so that a read from the wrong record would show
  // "header" in field 4 instead of "lee.io".
  header.set_text(records::bytes_at(1, 6), "header");
  records::HeaderExtension extension;
  extension.set_text(records::bytes_at(1, 6), "lee.io");
  load_header_values(page, header, extension);
  EXPECT_EQ(page.value(2), "Main");
  EXPECT_EQ(page.value(3), "ab ");
  EXPECT_EQ(page.value(4), "lee.io");
}

// Rows go to the key fields of their type and part, in table order, on
// their own page; deleted entries are passed over.
TEST(StoredValues, RowsFillTheGroupsOfTheirPage) {
  testing::FormFixture f;
  // Key fields are 1, 3 and 5, each followed by its one data field, so the groups' texts are
  // fields 2, 4 and 6.
  history::PageState page(
      16, 1,
      testing::field_list({FieldDescriptor::key_field(80, 1, 1),
                           FieldDescriptor::data_field(10, 3, 10, 'A', '-', 15),
                           FieldDescriptor::key_field(80, 2, 0),
                           FieldDescriptor::data_field(10, 4, 10, 'A', '-', 15),
                           FieldDescriptor::key_field(80, 3, 0),
                           FieldDescriptor::data_field(10, 5, 10, 'A', '-', 15)}));
  std::map<long, std::string> texts;
  records::EntryTable table;
  const auto add = [&](const RecordKey& k, int section, int occurrence, const std::string& text,
                       bool deleted = false) {
    // Records are numbered from 1 in the order added; the number is taken before the text is
    // stored, while the map still has the old size.
    const long record = static_cast<long>(texts.size()) + 1;
    texts[record] = text;
    // A deleted entry keeps its own key and is marked by the record type in its order key alone.
    table.append(
        {records::order_key_for(deleted ? records::record_type::deleted : k.record_type(), k),
         section, 1, records::EntrySource::history, record, occurrence});
  };
  add(key(80, 3, 9), 16, 1, "deleted", true);
  // Part two is added before part one, so a group must be found by its part and not by the row's
  // place in the table.
  add(key(80, 2), 16, 1, "part two");
  add(key(80, 1), 16, 2, "other page");
  add(key(80, 1), 16, 1, "part one");
  // This row matches group 1 as well, but the page has one key field for that part and the earlier
  // row has filled it.
  add(key(80, 1, 2), 16, 1, "second one");
  add(key(20, 3), 7, 1, "other section");

  // Rows carry just a record number; the callback builds the record from the map, with the text in
  // bytes 15 to 24, where each group's data field reads it.
  const history::RowRecord record_of = [&](const records::EntryRow& row) {
    HistoryRecord record;
    record.set_text(records::bytes_at(15, 24), texts.at(row.record));
    return std::optional(record);
  };
  load_group_values(page, table, record_of, f.skills->table());
  EXPECT_EQ(page.value(2), "part one  ");
  EXPECT_EQ(page.loaded_key(1), key(80, 1));
  EXPECT_EQ(page.value(4), "part two  ");
  EXPECT_EQ(page.value(6), std::string(10, ' '));
  // The one row of part three is deleted, so that group keeps blank text and a blank key.
  EXPECT_TRUE(page.loaded_key(5).is_blank());
}

}  // namespace
}  // namespace vocato::entry
