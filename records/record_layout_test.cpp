/*
 * Pins the record formats byte by byte, so that a change in a field's place, width or byte order
 * fails here before it reaches data disks. Records are filled through their setters and compared
 * with literal bytes, then in many cases read back through their getters. Further tests cover what
 * lies at the edges: indexes outside a table, fields reaching past a record, short catalogs and
 * files of the wrong record length. Tests that need real files make their own drive, so they share
 * nothing but constants and helpers.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "records/catalog_slot.h"
#include "records/header_entries.h"
#include "records/header_record.h"
#include "records/history_record.h"
#include "records/index_entry.h"
#include "records/journal_record.h"
#include "records/person_files.h"
#include "records/record_key.h"
#include "records/resume_line.h"
#include "records/skill_record.h"
#include "records/test_support/test_drive.h"

namespace vocato::records {
namespace {

using platform::OpenMode;
using testing::TestDrive;

std::vector<std::uint8_t> to_vector(std::span<const std::uint8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> text_bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// The person code of "Ann Lee" as the selection program makes it.
const PersonCode ann_lee_code{0x4C, 0x45, 0x45, 0x20, 0xF5, 0x41, 0x4E, 0x4E, 0x1D, 0x01};

TEST(HeaderRecordLayout, NewPersonImageIsByteExactOnDisk) {
  TestDrive drive;
  auto dmo = open_person_file(drive.drives(), 'B', "LEE", PersonFile::header, OpenMode::random);
  HeaderRecord::for_new_person(ann_lee_code, "Ann Lee").write_to(dmo, 1);
  // Closed before the file's bytes are compared, so that the check sees the finished file.
  dmo.close();

  std::vector<std::uint8_t> expected(ann_lee_code.begin(), ann_lee_code.end());
  expected.insert(expected.end(), 4, ' ');                         // 11-14
  const auto name = text_bytes("Ann Lee" + std::string(24, ' '));  // 15-45
  expected.insert(expected.end(), name.begin(), name.end());
  expected.insert(expected.end(), 153, ' ');  // 46-198
  expected.insert(expected.end(), 314, 0);    // 199-512
  // 10 + 4 + 31 + 153 + 314 bytes; a slip in the expected image shows up here and not as a
  // puzzling mismatch below.
  ASSERT_EQ(expected.size(), 512u);
  EXPECT_EQ(drive.bytes_of("LEE.DMO"), expected);

  auto again = open_person_file(drive.drives(), 'B', "LEE", PersonFile::header, OpenMode::input);
  HeaderRecord header;
  header.read_from(again, 1);
  EXPECT_EQ(header.person_code(), ann_lee_code);
  EXPECT_EQ(header.name(), "Ann Lee" + std::string(24, ' '));
  // The code bytes are spaces in a new header, and a blank code reads as 0.
  for (int g = 1; g <= 3; ++g) EXPECT_EQ(header.catalog_code_value(g), 0);
  EXPECT_EQ(header.present_start_date(), 0);
  EXPECT_EQ(header.skill_usage(1), SkillUsage{});
}

// Fills one entry in each summary table, mostly not the first, so that both the table's start and
// its entry size must be right for the bytes to match. The values are read first as raw bytes and
// then through the getters, because a setter and getter sharing the same wrong place would still
// agree with each other.
TEST(HeaderRecordLayout, SummaryAreasSitAtTheirBytes) {
  HeaderRecord header;
  header.set_saved_key_tail();
  header.set_catalog_code(2, "12");
  header.set_present_start_date(10506);
  PositionSlot slot;
  slot.set_duration(-2);
  slot.set_skill_code(1, 300);
  slot.set_skill_code(6, 32001);
  slot.set_training_mark('Y');
  slot.set_from_date(9506);
  slot.set_to_date(10112);
  header.set_position_slot(2, slot);  // first past position: bytes 224-245
  DurationEntry concurrent;
  concurrent.set_months(14);
  concurrent.set_skill_code(3, 301);
  header.set_duration_entry(2, concurrent);  // bytes 364-371
  AdditionalPositionEntry additional(
      std::vector<std::uint8_t>{0x62, 0x25, 0x2D, 0x01, '1', '3', 'Y'});
  header.set_additional_position(3, additional);  // bytes 402-408
  header.set_additional_to_date(3, 9912);
  header.set_skill_usage(30, {48, 32010});

  // A view of the header's own bytes, not a copy.
  const auto b = header.bytes();
  // Byte positions below are 1-based, as the layout counts them.
  auto at = [&](int position) { return b[static_cast<std::size_t>(position - 1)]; };
  // Positions 11 to 14, where the key's record type, sort value and part number stand.
  EXPECT_EQ(to_vector(b.subspan(10, 4)), (std::vector<std::uint8_t>{10, 255, 255, 1}));
  EXPECT_EQ(at(51), '1');
  EXPECT_EQ(at(52), '2');
  EXPECT_EQ(header.catalog_code_value(2), 12);
  // 10506 is 0x290A, so the low byte 10 comes first and the high byte 41 second.
  EXPECT_EQ(at(200), 10506 & 0xFF);
  EXPECT_EQ(at(201), 10506 >> 8);
  EXPECT_EQ(at(224), 0xFE);  // -2, little-endian
  EXPECT_EQ(at(225), 0xFF);
  EXPECT_EQ(at(226), 300 & 0xFF);
  EXPECT_EQ(at(227), 300 >> 8);
  // Skill code 6 starts at byte 13 of the slot, and 224 + 12 = 236. 32001 is 0x7D01, so its low
  // byte is 1.
  EXPECT_EQ(at(236), 32001 & 0xFF);
  EXPECT_EQ(at(240), 'Y');
  EXPECT_EQ(at(242) | at(243) << 8, 9506);
  EXPECT_EQ(at(244) | at(245) << 8, 10112);
  EXPECT_EQ(at(364) | at(365) << 8, 14);
  // Entry 2 starts at 364 with two bytes of months, and its third skill code follows two others:
  // 364 + 2 + 4 = 370.
  EXPECT_EQ(at(370) | at(371) << 8, 301);
  EXPECT_EQ(at(402) | at(403) << 8, 0x2562);
  EXPECT_EQ(at(404) | at(405) << 8, 301);
  EXPECT_EQ(at(406), '1');
  EXPECT_EQ(at(408), 'Y');
  EXPECT_EQ(at(413) | at(414) << 8, 9912);
  EXPECT_EQ(at(507), 48);
  EXPECT_EQ(at(508) | at(509) << 8, 32010);
  EXPECT_EQ(header.position_slot(2), slot);
  EXPECT_EQ(header.duration_entry(2).skill_code(3), 301);
  const AdditionalPositionEntry read = header.additional_position(3);
  EXPECT_EQ(read.from_date(), 0x2562);
  EXPECT_EQ(read.skill_code(), 301);
  EXPECT_EQ(read.employment_type(), '1');
  EXPECT_EQ(read.supervision(), '3');
  EXPECT_EQ(read.training_given(), 'Y');
  EXPECT_EQ(header.skill_usage(30), (SkillUsage{48, 32010}));
}

// The tables stand next to each other, so an index one too high would land in the neighbouring
// table, still inside the record, where clipping would not stop it. Each setter must therefore
// refuse the index itself.
TEST(HeaderRecordLayout, IndexesOutsideATableChangeNothing) {
  HeaderRecord header = HeaderRecord::for_new_person(ann_lee_code, "Ann Lee");
  const HeaderRecord before = header;
  PositionSlot full;
  // No header byte starts out as 0xAA, so a stray write of this slot would show in the comparison.
  full.fill(bytes_at(1, 22), 0xAA);
  header.set_position_slot(0, full);
  header.set_position_slot(8, full);  // would be the type-30 table
  // Entry 30 ends at byte 509, which leaves room for a 31st three-byte entry in the 512-byte
  // record.
  header.set_skill_usage(31, {1, 1});
  DurationEntry duration;
  duration.set_months(1);
  header.set_duration_entry(5, duration);  // would be the type-45 table
  header.set_additional_position(4, AdditionalPositionEntry(full.bytes()));  // the "to" dates
  header.set_additional_to_date(4, 1);
  header.set_catalog_code(4, "99");
  EXPECT_EQ(header, before);
  // Reading outside the table gives a default slot and not the bytes that follow the table.
  EXPECT_EQ(header.position_slot(8), PositionSlot{});
}

// Type 20 takes slot 1, and occurrence n of type 40 takes slot n + 1. From the sixth occurrence on
// the slot stays 7, so the ninth maps there too.
TEST(HeaderRecordLayout, SlotOfAPosition) {
  struct Case {
    std::uint8_t type;
    int occurrence;
    int slot;
  };
  for (const Case c :
       {Case{20, 1, 1}, Case{40, 1, 2}, Case{40, 5, 6}, Case{40, 6, 7}, Case{40, 9, 7}}) {
    EXPECT_EQ(HeaderRecord::slot_for(c.type, c.occurrence), c.slot)
        << int{c.type} << " occurrence " << c.occurrence;
  }
}

// A leading space is skipped, while a code that is blank or starts with a letter has the value 0.
TEST(HeaderRecordLayout, CatalogCodeValues) {
  HeaderRecord header;
  const struct {
    const char* group;
    int value;
  } cases[] = {{"05", 5}, {"25", 25}, {"  ", 0}, {" 7", 7}, {"x1", 0}};
  for (const auto& c : cases) {
    header.set_catalog_code(1, c.group);
    EXPECT_EQ(header.catalog_code_value(1), c.value) << c.group;
  }
}

TEST(RecordKeyLayout, SortValueIsStoredHighByteFirst) {
  RecordKey key(ann_lee_code, 54, {}, 2);
  // 9499 is 0x251B, stored as 37 and then 27.
  key.set_sort_value(19999 - 10500);
  const auto b = key.bytes();
  EXPECT_EQ(to_vector(b.first(10)), to_vector(ann_lee_code));
  EXPECT_EQ(b[10], 54);
  EXPECT_EQ(b[11], (19999 - 10500) >> 8);
  EXPECT_EQ(b[12], (19999 - 10500) & 0xFF);
  EXPECT_EQ(b[13], 2);
  EXPECT_EQ(key.sort_value(), 19999 - 10500);
}

// Each pair would come out differently under some plausible mistake, such as signed bytes, a
// low-byte-first sort value or fields compared in another order.
TEST(RecordKeyLayout, KeysOrderByteWiseUnsigned) {
  const PersonCode low = person_code_from("AAAA");
  PersonCode high_byte = low;
  high_byte[4] = 0xF5;  // a check byte above 127 must sort after ASCII
  struct Case {
    RecordKey smaller;
    RecordKey larger;
  };
  const Case cases[] = {
      {RecordKey(low, 20, {0x00, 0xFF}, 1), RecordKey(low, 20, {0x01, 0x00}, 1)},  // 255 < 256
      {RecordKey(low, 20, {9, 9}, 9), RecordKey(low, 40, {0, 0}, 1)},
      {RecordKey(low, 54, {1, 1}, 1), RecordKey(low, 54, {1, 1}, 2)},
      {RecordKey(low, 99, {}, 1), RecordKey(high_byte, 10, {}, 1)},
      {RecordKey(), RecordKey(low, 0, {}, 0)},
  };
  // Both directions are checked, so a comparison that calls every pair less would fail.
  for (const Case& c : cases) {
    EXPECT_LT(c.smaller, c.larger);
    EXPECT_GT(c.larger, c.smaller);
  }
}

// Deleting changes the record type to 99 and keeps the rest. The place of the skill code depends
// on the type, so the same bytes stop counting as a skill once the record is deleted: bytes 96-97
// serve type 51 and bytes 17-18 type 70.
TEST(HistoryRecordLayout, DeletingKeepsContentAndSkillCodesFollowType) {
  HistoryRecord record;
  EXPECT_TRUE(record.all(bytes_at(1, 128), ' '));
  record.set_key(RecordKey(ann_lee_code, 51, {0x23, 0x41}, 1));
  record.set_int16_at(96, 32005);
  record.set_text(bytes_at(15, 34), "B.A. ENGLISH");
  EXPECT_EQ(record.skill_code(), 32005);

  record.mark_deleted();
  EXPECT_TRUE(record.is_deleted());
  EXPECT_EQ(record.byte_at(11), 99);
  EXPECT_EQ(record.key().sort_bytes(), (SortBytes{0x23, 0x41}));
  EXPECT_EQ(record.text(bytes_at(15, 26)), "B.A. ENGLISH");
  EXPECT_EQ(record.skill_code(), 0);  // type 99 bears no skill

  HistoryRecord civic;
  civic.set_key(RecordKey(ann_lee_code, 70, {}, 1));
  civic.set_int16_at(17, 300);
  EXPECT_EQ(civic.skill_code(), 300);
}

// A text field that starts inside the record is cut at its end, one that starts outside is dropped
// whole, and an integer is written in full or not at all.
TEST(HistoryRecordLayout, FieldsFromAFormAreClippedToTheRecord) {
  HistoryRecord record;
  record.set_text(Field{120, 20}, "ABCDEFGHIJKLMNOPQRST");
  // Bytes 120 to 128 hold nine characters, so the text ends at I.
  EXPECT_EQ(record.text(Field{120, 20}), "ABCDEFGHI");
  record.set_text(Field{0, 5}, "XXXXX");
  record.set_text(Field{129, 5}, "XXXXX");
  record.set_int16_at(128, 0x4142);  // needs two bytes, only one is left
  // Still the last character of the clipped text: the integer did not leave half of itself here.
  EXPECT_EQ(record.byte_at(128), 'I');
  // Field{0, 5} would cover bytes 1 to 4 if it were shifted or cut to fit; they are still spaces.
  EXPECT_EQ(record.text(Field{1, 14}), std::string(14, ' '));
}

TEST(SmallRecordLayouts, BytesAreExact) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> expected;
  };
  auto name_bytes = [](const std::string& name) {
    // The name must have at most 20 characters, as the unsigned difference would wrap around for a
    // longer one.
    return text_bytes(name + std::string(20 - name.size(), ' '));
  };
  auto join = [](std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // 258 is 0x0102 and is stored low byte first as 02 01, whereas the sort value in the same entry
  // is stored high byte first.
  IndexEntry entry(RecordKey(ann_lee_code, 40, {0x4E, 0x1F}, 5), 258);
  const Case cases[] = {
      {"blank catalog slot", to_vector(CatalogSlot().bytes()), std::vector<std::uint8_t>(22, ' ')},
      {"user catalog slot", to_vector(CatalogSlot(user_skill_code(3), "WELDING").bytes()),
       join({0x03, 0x7D}, name_bytes("WELDING"))},
      {"skill index entry",
       to_vector(SkillIndexEntry(32001, 300).bytes()),
       {0x01, 0x7D, 0x2C, 0x01}},
      {"negative skill code", to_vector(SkillIndexEntry(-2, 1).bytes()), {0xFE, 0xFF, 0x01, 0x00}},
      {"skill record", to_vector(SkillRecord(-300, "TYPING").bytes()),
       join({0xD4, 0xFE}, name_bytes("TYPING"))},
      {"index entry", to_vector(entry.bytes()),
       join(to_vector(RecordKey(ann_lee_code, 40, {0x4E, 0x1F}, 5).bytes()), {0x02, 0x01})},
  };
  for (const Case& c : cases) EXPECT_EQ(c.bytes, c.expected) << c.what;
}

TEST(SmallRecordLayouts, JournalRecordHoldsActionFiledKeyAndImage) {
  HistoryRecord image;
  image.set_key(RecordKey(ann_lee_code, 40, {1, 2}, 1));
  // Marks the last byte of the image, so a copy that is one byte short is noticed.
  image.set_byte_at(128, 'Z');
  // Differs from the image's own key in the sort bytes, so mixing up the two keys would show.
  const RecordKey filed(ann_lee_code, 40, {3, 4}, 1);
  const JournalRecord journal(JournalAction::replace, filed, image);
  const auto b = journal.bytes();
  EXPECT_EQ(b[0], 'R');
  EXPECT_EQ(to_vector(b.subspan(1, 14)), to_vector(filed.bytes()));
  // The image starts after the action byte and the 14-byte key; 1 + 14 + 128 makes the 143 bytes
  // of a journal record.
  EXPECT_EQ(to_vector(b.subspan(15, 128)), to_vector(image.bytes()));
  EXPECT_EQ(journal.image(), image);
  EXPECT_EQ(journal.filed_key(), filed);
}

// The line count takes two bytes, low byte first, between the flag and the 80 characters of text.
// The heading has 11 characters, so 69 spaces follow.
TEST(SmallRecordLayouts, ResumeLineFlagBlockLinesAndText) {
  ResumeLine heading(line_flag::heading, "EXPERIENCE:");
  heading.set_block_lines(3);
  const auto b = heading.bytes();
  EXPECT_EQ(b[0], '_');
  EXPECT_EQ(b[1], 3);
  EXPECT_EQ(b[2], 0);
  EXPECT_EQ(heading.line_text(), "EXPERIENCE:" + std::string(69, ' '));

  const ResumeLine blank;
  EXPECT_EQ(blank.flag(), ' ');
  EXPECT_EQ(blank.block_lines(), 0);
  EXPECT_EQ(blank.line_text(), std::string(80, ' '));
}

TEST(PersonFiles, NamesLengthsAndBlankCatalog) {
  EXPECT_EQ(person_file_name('B', "SMITH", PersonFile::index), "B:SMITH.OKY");
  const struct {
    PersonFile file;
    const char* name;
    std::size_t length;
  } cases[] = {{PersonFile::header, "A:ANN.DMO", 512},
               {PersonFile::history, "A:ANN.OMN", 128},
               {PersonFile::index, "A:ANN.OKY", 16},
               {PersonFile::catalog, "A:ANN.CAT", 22}};
  for (const auto& c : cases) {
    EXPECT_EQ(person_file_name('A', "ANN", c.file), c.name);
    EXPECT_EQ(record_length_of(c.file), c.length);
  }

  TestDrive drive;
  auto cat = open_person_file(drive.drives(), 'B', "ANN", PersonFile::catalog, OpenMode::output);
  write_blank_catalog(cat);
  cat.close();
  // Ten slots of 22 bytes.
  EXPECT_EQ(drive.bytes_of("ANN.CAT"), std::vector<std::uint8_t>(220, ' '));
}

// First reads a file of two slots, then puts a NUL name in slot 2 and a real name behind it. Slot
// 1 must still be read, while slots 2 and 3 must both come back as free.
TEST(PersonFiles, UserCatalogReadingStopsAtTheEndOrANulName) {
  TestDrive drive;
  auto cat = open_person_file(drive.drives(), 'B', "ANN", PersonFile::catalog, OpenMode::output);
  const std::string free(20, ' ');
  CatalogSlot(user_skill_code(1), "BEEKEEPING").write_to(cat, 1);
  CatalogSlot(user_skill_code(2), "WEAVING").write_to(cat, 2);
  EXPECT_EQ(read_user_catalog(cat)[1], "WEAVING" + std::string(13, ' '));
  EXPECT_EQ(read_user_catalog(cat)[2], free);  // past the end of a short file

  CatalogSlot nul;
  nul.fill(CatalogSlot::name_field, 0);
  nul.write_to(cat, 2);
  CatalogSlot(user_skill_code(3), "LATER").write_to(cat, 3);
  const auto names = read_user_catalog(cat);
  EXPECT_EQ(names[0], "BEEKEEPING" + std::string(10, ' '));
  EXPECT_EQ(names[1], free);
  EXPECT_EQ(names[2], free);
}

// The length check comes before the write, so the refused record leaves the file empty.
TEST(PersonFiles, ARecordTypeOnAFileOfAnotherLengthIsRefused) {
  TestDrive drive;
  auto oky = open_person_file(drive.drives(), 'B', "ANN", PersonFile::index, OpenMode::random);
  HistoryRecord record;
  EXPECT_THROW(record.write_to(oky, 1), std::invalid_argument);
  EXPECT_EQ(oky.length_bytes(), 0u);
}

}  // namespace
}  // namespace vocato::records
