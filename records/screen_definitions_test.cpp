/*
 * Checks the screen-definition reader from the bytes of single records up to whole files. Helpers
 * build descriptors, pack them into records and flatten records to bytes, so that one small
 * definition serves both the in-memory tests and the file tests. The layout tests pin the stored
 * characters, and the later tests rely on that layout when they count records by hand. Damaged
 * input has its own cases: counts too large, repeated headers, torn records and torn descriptors.
 */
#include "records/screen_definitions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "records/decimal_text.h"
#include "records/field_descriptor.h"
#include "records/screen_record.h"
#include "records/test_support/test_drive.h"

namespace vocato::records {
namespace {

using platform::OpenMode;

// Puts the 11-character descriptors end to end with nothing between them, the form in which
// FieldList parses them.
std::string joined(const std::vector<FieldDescriptor>& fields) {
  std::string text;
  for (const FieldDescriptor& field : fields) text += field.text();
  return text;
}

// The field-list records of `fields`: seven descriptors to a record.
std::vector<ScreenRecord> field_records(int section, const std::string& text) {
  std::vector<ScreenRecord> records;
  // Steps by one record's text width. substr stops at the end of the string, so the last piece may
  // be short and is padded with spaces: 66 characters give one record, 78 would give two.
  for (std::size_t at = 0; at < text.size(); at += ScreenRecord::text_width) {
    records.push_back(ScreenRecord::text_line(section, 0, "  ", text.substr(at, 77)));
  }
  return records;
}

void append(std::vector<ScreenRecord>& to, const std::vector<ScreenRecord>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// Gives the image of a file: records follow each other without separators, so record n starts at
// byte (n - 1) * 86.
std::vector<std::uint8_t> bytes_of(const std::vector<ScreenRecord>& records) {
  std::vector<std::uint8_t> bytes;
  for (const ScreenRecord& r : records)
    bytes.insert(bytes.end(), r.bytes().begin(), r.bytes().end());
  return bytes;
}

// Section 3 of a small definition: two screen lines and a field list of two
// groups, and a section 20 of menu items.
std::vector<ScreenRecord> small_definition() {
  // Five fields and the end marker make 66 characters, which fit one record; that is why the B
  // header below has a count of 1. A seventh descriptor would still fit, an eighth would need a
  // count of 2.
  const std::string fields = joined({
      FieldDescriptor::key_field(51, 1, 3),
      FieldDescriptor::data_field(2, 5, 12, 'y', ' ', 17),
      FieldDescriptor::data_field(27, 5, 20, 'A', 'M', 19),
      FieldDescriptor::key_field(51, 1, 0),
      FieldDescriptor::data_field(20, 6, 20, 'S', ' ', 96),
      FieldDescriptor::end_marker(),
  });
  std::vector<ScreenRecord> records{
      ScreenRecord::header(3, 'A', 2),
      ScreenRecord::text_line(3, 1, "H ", "POST HIGH SCHOOL"),
      ScreenRecord::text_line(3, 5, "  ", "  Year"),
      ScreenRecord::header(3, 'B', 1),
  };
  append(records, field_records(3, fields));
  // The explicit length 9 keeps the NUL bytes inside the last item; without it the string would
  // end after "Quit" and its two spaces, and the trimming of NULs would go untested.
  append(records,
         {ScreenRecord::header(20, 'A', 2), ScreenRecord::text_line(20, 1, "  ", "Add/Update"),
          ScreenRecord::text_line(20, 2, "  ", std::string("Quit  \0\0 ", 9))});
  return records;
}

TEST(ScreenRecordLayout, BytesOfHeaderAndTextRecords) {
  const ScreenRecord header = ScreenRecord::header(3, 'B', 12);
  // Two characters each for the section, the group letter after a space, and the count. The letter
  // stands where a text record has its row, which is how the two kinds are told apart.
  EXPECT_EQ(std::string(header.bytes().begin(), header.bytes().begin() + 6), " 3 B12");
  EXPECT_EQ(header.header_group(), 'B');
  EXPECT_EQ(header.count(), 12);

  const ScreenRecord line = ScreenRecord::text_line(17, 21, "HU", "Filenotes");
  const std::string bytes(line.bytes().begin(), line.bytes().end());
  // After the six leading characters, 9 letters and 68 spaces make the 77 of text, and 3 more
  // spaces complete the 86-byte record.
  EXPECT_EQ(bytes, "1721HU" + std::string("Filenotes") + std::string(68 + 3, ' '));
  EXPECT_EQ(line.header_group(), std::nullopt);
  EXPECT_EQ(line.row(), 21);
  EXPECT_EQ(line.line_text().size(), 77U);
}

TEST(FieldDescriptorLayout, CharactersOfDataKeyAndEndFields) {
  EXPECT_EQ(FieldDescriptor::data_field(27, 5, 16, 'A', 'M', 19).text(), "270516AM019");
  EXPECT_EQ(FieldDescriptor::key_field(51, 1, 3).text(), "510103I    ");
  // A page count of 0 is written as two blanks, not "00", and reads back as 0.
  EXPECT_EQ(FieldDescriptor::key_field(80, 6, 0).text(), "8006  I    ");
  EXPECT_EQ(FieldDescriptor::end_marker().text(), "LASTXXXX   ");

  FieldDescriptor key = FieldDescriptor::key_field(40, 2, 6);
  EXPECT_TRUE(key.is_key());
  EXPECT_EQ(key.record_type(), 40);
  EXPECT_EQ(key.part_number(), 2);
  EXPECT_EQ(key.page_count(), 6);
  // The change mark goes into the eighth character, right after the I, and leaves the rest of the
  // key as it was.
  key.set_change_mark('R');
  EXPECT_EQ(key.text(), "400206IR   ");
}

TEST(FieldDescriptorLayout, StoredWidthInAHistoryRecord) {
  struct Case {
    FieldDescriptor field;
    int stored;
  };
  // The width on the screen and the width in the record differ for some types: a skill code takes
  // 20 columns but is stored as a 16-bit number in 2 bytes. Keys describe the form and store
  // nothing.
  const Case cases[] = {
      {FieldDescriptor::data_field(27, 5, 16, 'A', ' ', 19), 27},
      {FieldDescriptor::data_field(1, 5, 16, '4', ' ', 52), 1},
      {FieldDescriptor::data_field(2, 5, 16, 'm', 'M', 15), 2},   // a month+year pair: one integer
      {FieldDescriptor::data_field(2, 5, 19, 'Y', ' ', 0), 0},    // its year field stores nothing
      {FieldDescriptor::data_field(2, 5, 16, 'y', ' ', 17), 2},   // a year alone
      {FieldDescriptor::data_field(20, 5, 16, 'S', ' ', 96), 2},  // a skill code
      {FieldDescriptor::key_field(51, 1, 3), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.field.history_stored_width(), c.stored) << c.field.text();
  }
}

TEST(DecimalText, ReadAsTheProgramsReadNumbers) {
  struct Case {
    std::string text;
    int value;
  };
  // Leading spaces are skipped and reading stops at the first other character that is not a digit,
  // so "1x" is 1 and "x1" is 0. At most nine digits count, which keeps the value within a 32-bit
  // int. The NUL and the "5" are separate literals because "\05" would be read as a single octal
  // escape.
  const Case cases[] = {{" 7", 7},
                        {"07", 7},
                        {"12", 12},
                        {"  ", 0},
                        {"", 0},
                        {"x1", 0},
                        {"1x", 1},
                        {" A", 0},
                        {"-5", 0},
                        {"9 ", 9},
                        {"019", 19},
                        {std::string("\0"
                                     "5",
                                     2),
                         0},
                        {"99", 99},
                        {"1234567890123", 123456789}};
  for (const Case& c : cases) EXPECT_EQ(decimal_value(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(decimal_field(7, 2, ' '), " 7");
  EXPECT_EQ(decimal_field(19, 3, '0'), "019");
  // A number too long for its field loses its leading digits, so the field width holds: 123 in two
  // characters is "23".
  EXPECT_EQ(decimal_field(123, 2, '0'), "23");
}

TEST(LineRole, AttributeLettersChooseTheColours) {
  struct Case {
    const char* letters;
    LineRole role;
  };
  const Case cases[] = {
      {"  ", LineRole::normal},   {"I ", LineRole::bar},      {" I", LineRole::bar},
      {"IH", LineRole::bar},      {"UI", LineRole::bar},      {"HU", LineRole::data},
      {"UH", LineRole::data},     {"H ", LineRole::emphasis}, {" H", LineRole::emphasis},
      {"HH", LineRole::emphasis}, {"U ", LineRole::field},    {"hU", LineRole::field},
      {"hu", LineRole::normal},   {"XY", LineRole::normal},
  };
  for (const Case& c : cases) EXPECT_EQ(line_role(c.letters), c.role) << c.letters;
}

TEST(ScreenDefinitions, SectionLinesFieldsAndMenuItems) {
  const ScreenDefinitions defs(small_definition());
  // The A header is record 1 with two lines, the B header record 4 with one field record.
  EXPECT_EQ(defs.groups(3), (SectionGroups{1, 2, 4, 1}));

  const std::vector<ScreenLine> lines = defs.screen_lines(3);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0].row, 1);
  EXPECT_EQ(lines[0].role, LineRole::emphasis);
  EXPECT_EQ(lines[0].text, "POST HIGH SCHOOL" + std::string(61, ' '));
  EXPECT_EQ(lines[1].row, 5);
  EXPECT_EQ(lines[1].role, LineRole::normal);

  const FieldList fields = defs.field_list(3);
  // The end marker ends the list without being counted, so six descriptors give five fields. The
  // page count comes from the first key, 3, and not from the second key in field 4.
  ASSERT_EQ(fields.size(), 5);
  EXPECT_EQ(fields.page_count(), 3);
  EXPECT_TRUE(fields.field(1).is_key());
  EXPECT_EQ(fields.field(2).type(), 'y');
  EXPECT_EQ(fields.field(2).start_position(), 17);
  EXPECT_EQ(fields.field(3).width(), 27);
  EXPECT_EQ(fields.field(3).row(), 5);
  EXPECT_EQ(fields.field(3).column(), 20);
  EXPECT_TRUE(fields.field(3).is_important());
  EXPECT_FALSE(fields.field(2).is_important());
  EXPECT_TRUE(fields.field(4).is_key());
  EXPECT_EQ(fields.field(4).page_count(), 0);
  EXPECT_EQ(fields.field(5).start_position(), 96);

  EXPECT_EQ(defs.menu_items(20), (std::vector<std::string>{"Add/Update", "Quit"}));
  // Sections without headers, and numbers no file can describe, are empty.
  for (const int section : {0, 1, 21, 30, 31, -1}) {
    EXPECT_EQ(defs.groups(section), SectionGroups{}) << section;
    EXPECT_TRUE(defs.screen_lines(section).empty());
    EXPECT_TRUE(defs.field_list(section).empty());
  }
}

TEST(FieldListParse, EndMarkerFiftyFieldsAndTornDescriptors) {
  const std::string data = std::string(FieldDescriptor::data_field(5, 3, 3, 'A', ' ', 15).text());
  const std::string key = std::string(FieldDescriptor::key_field(52, 1, 3).text());
  struct Case {
    const char* label;
    std::string text;
    int size;
  };
  // 660 characters of valid descriptors with no marker, so nothing but the limit of fifty can end
  // the list.
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += data;
  // The marker counts whether spaces or NULs fill its last three characters, and what follows it
  // is ignored. In the torn case 28 characters hold two whole descriptors, and the 6 left over are
  // dropped.
  const Case cases[] = {
      {"stops at the marker", key + data + "LASTXXXX   " + data, 2},
      {"marker with NULs", key + std::string("LASTXXXX\0\0\0", 11) + data, 1},
      {"no marker: every whole descriptor", key + data + data.substr(0, 6), 2},
      {"at most fifty", sixty, 50},
      {"only the marker", "LASTXXXX   ", 0},
      {"empty", "", 0},
  };
  for (const Case& c : cases) {
    const FieldList list(c.text);
    EXPECT_EQ(list.size(), c.size) << c.label;
  }
  // A page whose first field is not a key has no page to show.
  EXPECT_EQ(FieldList(data + key).page_count(), 0);
  EXPECT_EQ(FieldList(key + data).page_count(), 3);
}

TEST(ScreenDefinitions, DamagedCountsNeverReachPastTheFile) {
  std::vector<ScreenRecord> records{
      ScreenRecord::header(4, 'A', 99),  // more lines than the file holds
      ScreenRecord::text_line(4, 2, "  ", "one"),
      ScreenRecord::text_line(4, 3, "  ", "two"),
      ScreenRecord::header(31, 'A', 1),  // a section no file can describe
      ScreenRecord::header(4, 'B', 5),
  };
  // Five records: the A header in record 1 asks for 99 and gets the 4 after it, while the B header
  // in record 5 asks for 5 and gets none. The header for section 31 is passed over when the table
  // is built.
  const ScreenDefinitions defs(records);
  EXPECT_EQ(defs.groups(4), (SectionGroups{1, 4, 5, 0}));
  EXPECT_EQ(defs.screen_lines(4).size(), 4U);  // the headers after it read as lines
  EXPECT_TRUE(defs.field_list(4).empty());
  EXPECT_EQ(defs.record(0).number(), 0);
  EXPECT_EQ(defs.record(6).line_text(), std::string(77, ' '));
}

TEST(ScreenDefinitions, TheLaterOfTwoHeadersCounts) {
  // The constructor overwrites a group each time it meets a header for it, so the A group of
  // section 5 ends up at record 3 and its line is record 4.
  const ScreenDefinitions defs(
      {ScreenRecord::header(5, 'A', 1), ScreenRecord::text_line(5, 2, "  ", "old"),
       ScreenRecord::header(5, 'A', 1), ScreenRecord::text_line(5, 3, "  ", "new")});
  const auto lines = defs.screen_lines(5);
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0].text.substr(0, 3), "new");
}

TEST(ScreenDefinitionsFile, TornLastRecordAndEmptyFile) {
  testing::TestDrive drive;
  std::vector<std::uint8_t> bytes = bytes_of(small_definition());
  const std::size_t whole = bytes.size() / ScreenRecord::size;
  // 8 records of 86 bytes are 688; taking off 40 leaves 648, which is 7 whole records and 46 bytes
  // of the eighth.
  bytes.resize(bytes.size() - 40);  // the last menu item is torn
  drive.put_bytes("CVFORMS.SCN", bytes);
  // The opened file is a temporary that ends with this statement; the definitions keep their own
  // copies of the records.
  const ScreenDefinitions defs = ScreenDefinitions::read(
      drive.drives().open("CVFORMS.SCN", ScreenRecord::size, OpenMode::random));
  EXPECT_FALSE(defs.empty());
  EXPECT_EQ(defs.record_count(), static_cast<long>(whole - 1));
  EXPECT_EQ(defs.field_list(3).size(), 5);
  // The header in record 6 still says 2, but one record follows it now, so one item is left.
  EXPECT_EQ(defs.menu_items(20), std::vector<std::string>{"Add/Update"});

  // One byte short of a record, so the file has content and still counts as empty.
  drive.put_bytes("EMPTY.SCN", std::vector<std::uint8_t>(85, 'x'));
  EXPECT_TRUE(ScreenDefinitions::read(
                  drive.drives().open("EMPTY.SCN", ScreenRecord::size, OpenMode::random))
                  .empty());
}

TEST(HelpScreenPages, HeadRecordFoundByPageNumber) {
  // Page 2 starts at a plain text record whose blank attributes stand where a count would be, so
  // its count is 0. Page 3 starts at record 6 of 7 and asks for 7 lines, but one is left.
  const ScreenDefinitions help({
      ScreenRecord::header(1, 'A', 2),
      ScreenRecord::text_line(1, 1, "  ", "DEMOGRAPHICS"),
      ScreenRecord::text_line(1, 4, "  ", "Street"),
      ScreenRecord::text_line(2, 0, "  ", "head of page 2, not marked as a header"),
      ScreenRecord::text_line(2, 3, "  ", "High school"),
      ScreenRecord::header(3, 'A', 7),  // its lines run past the end
      ScreenRecord::text_line(3, 2, "  ", "only line"),
  });
  const auto page1 = help.help_page(1);
  ASSERT_EQ(page1.size(), 2U);
  EXPECT_EQ(page1[1].row, 4);
  EXPECT_EQ(page1[1].text.substr(0, 6), "Street");
  // The head's count is bytes 5-6 whatever bytes 3-4 hold: here " 0" and
  // "  " give a page without lines.
  EXPECT_TRUE(help.help_page(2).empty());
  EXPECT_EQ(help.help_page(3).size(), 1U);
  EXPECT_TRUE(help.help_page(17).empty());
}

}  // namespace
}  // namespace vocato::records
