/*
 * Checks the date order on records built in memory, and the collecting of records on real index
 * and history files written to the test machine's drive A. The file tests share a fixture that
 * writes the sample person and opens both files. Damage is then made on disk, by shortening the
 * history and overwriting the index, to show that records_of leaves out what it cannot reach.
 */
#include "compose/person_records.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "common/test_support/program_harness.h"
#include "records/dates.h"
#include "records/test_support/person_file_builder.h"
#include "records/test_support/sample_person.h"

namespace vocato::compose {
namespace {

using records::HistoryRecord;
using records::test::put_date;

// `at` is the byte position of the date, 15 for most types and 17 for type 51.
std::vector<int> dates_of(const std::vector<HistoryRecord>& entries, int at) {
  std::vector<int> dates;
  dates.reserve(entries.size());
  for (const auto& entry : entries) dates.push_back(entry.int16_at(at));
  return dates;
}

// Sets only what order_by_date reads: the date at `at` and the level in byte 70, which is a
// character such as '3' and not the number 3.
HistoryRecord dated(std::int16_t date, int at = 15, char level = ' ') {
  HistoryRecord record;
  put_date(record, at, date);
  record.set_byte_at(70, static_cast<std::uint8_t>(level));
  return record;
}

TEST(OrderByDate, PutsTheNewestFirstOnBothSidesOf2000) {
  // 1989, 1999, 2000, 2005, 1990, blank: the newest first, blank last.
  std::vector<HistoryRecord> entries{dated(8900),  dated(9900), dated(10000),
                                     dated(10500), dated(9000), dated(0)};
  order_by_date(entries, 54);
  // 9900 and 10000 get the keys 10099 and 9999, so the order holds across the change of century
  // without a special case.
  EXPECT_EQ(dates_of(entries, 15), (std::vector<int>{10500, 10000, 9900, 9000, 8900, 0}));
}

TEST(OrderByDate, ListsLowerLevelsFirstForPostSecondarySchools) {
  // Type 51 orders by its level byte first, then newest first by the year
  // completed (record bytes 17-18).
  std::vector<HistoryRecord> entries{dated(10200, 17, '3'), dated(11000, 17, '5'),
                                     dated(9800, 17, '3'), dated(10600, 17, '1')};
  order_by_date(entries, 51);
  // The newest year, 11000, comes last because its level '5' outweighs the date; within level '3'
  // the year 10200 precedes 9800.
  EXPECT_EQ(dates_of(entries, 17), (std::vector<int>{10600, 10200, 9800, 11000}));
}

class PersonRecordsTest : public ::testing::Test {
 protected:
  // The files must be written before they are opened. The returned object keeps a reference to the
  // fixture's guard, so it must not outlive the fixture.
  PersonRecords open() {
    person.write(machine.drive_dir('A'), "LEE");
    const auto file = [&](const char* name, std::size_t length) {
      return machine.drives->open(name, length, platform::OpenMode::random);
    };
    return PersonRecords(guard, file("A:LEE.OKY", 16), file("A:LEE.OMN", 128));
  }

  testing::Machine machine;
  IgnoreErrors ignore;
  // Declared after `ignore`, which it is built from: members are constructed in the order of their
  // declaration.
  ErrorGuard guard{ignore};
  records::test::PersonFileBuilder person = records::test::sample_person();
};

TEST_F(PersonRecordsTest, CollectsTheRecordsOfOneTypeInIndexOrder) {
  PersonRecords records = open();
  const auto past = records.records_of(person.code(), 40);
  // An assertion that stops the test, since past[0] is read next.
  ASSERT_EQ(past.size(), 8u);
  // Newest position first, its parts in order.
  EXPECT_EQ(past[0].int16_at(15), 10307);
  std::vector<int> parts;
  parts.reserve(past.size());
  for (const auto& record : past) parts.push_back(record.key().part_number());
  // Two positions of four parts each: the numbers rise within a position and start again at 1 for
  // the next.
  EXPECT_EQ(parts, (std::vector<int>{1, 2, 5, 6, 1, 2, 5, 6}));
  EXPECT_TRUE(records.records_of(person.code(), 72).size() == 1);
  EXPECT_TRUE(records.records_of(person.code(), 60).empty());
  EXPECT_TRUE(records.records_of(records::person_code_from("SOMEONE"), 40).empty());
}

TEST_F(PersonRecordsTest, DamagedFilesGiveWhatCanBeRead) {
  person.write(machine.drive_dir('A'), "LEE");
  // The history file loses its last records: the index entries that point
  // there are passed over.
  const auto omn = machine.drive_dir('A') / "LEE.OMN";
  // Leaves records 1 to 10 of 128 bytes each, while the index still holds its entries for the
  // later ones.
  std::filesystem::resize_file(omn, std::uintmax_t{128} * 10);
  const auto file = [&](const char* name, std::size_t length) {
    return machine.drives->open(name, length, platform::OpenMode::random);
  };
  {
    // The inner block ends this object's life before the index is overwritten below.
    PersonRecords records(guard, file("A:LEE.OKY", 16), file("A:LEE.OMN", 128));
    for (const std::uint8_t type : {std::uint8_t{20}, std::uint8_t{40}, std::uint8_t{90}}) {
      for (const auto& record : records.records_of(person.code(), type)) {
        // A passed-over entry must not leave a record of another type in the result.
        EXPECT_EQ(record.record_type(), type);
      }
    }
    EXPECT_EQ(records.records_of(person.code(), 20).size(), 6u) << "present position: records 1-6";
    // No record of type 90 is among the ten that remain, so its result is empty rather than an
    // error.
    EXPECT_TRUE(records.records_of(person.code(), 90).empty());
  }

  // Garbage index bytes never reach a record outside the file.
  testing::write_file(machine.drive_dir('A') / "LEE.OKY",
                      std::string(std::size_t{16} * 40, '\xff'));
  // The index is read in the constructor, so the overwritten bytes are seen only by a newly built
  // object.
  PersonRecords garbage(guard, file("A:LEE.OKY", 16), file("A:LEE.OMN", 128));
  EXPECT_TRUE(garbage.records_of(person.code(), 40).empty());
  // Files that could not be opened hold nothing.
  PersonRecords closed(guard, platform::RecordFile{}, platform::RecordFile{});
  EXPECT_TRUE(closed.records_of(person.code(), 40).empty());
}

}  // namespace
}  // namespace vocato::compose
