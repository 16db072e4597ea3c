/*
 * Runs a journal on a test drive through two sessions: the first ends without a discard, the
 * second with one. The bytes on the drive are compared along the way, so the test covers the
 * stored layout as well as what the journal reads back.
 */
#include "history/journal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "records/test_support/test_drive.h"

namespace vocato::history {
namespace {

using records::JournalAction;
using records::JournalRecord;

// The blank key stands where a replace or delete would name the record it is filed under; a
// journal stores it without looking it up.
JournalRecord change(JournalAction action, std::uint8_t type) {
  records::HistoryRecord image;
  image.set_key(records::RecordKey(records::person_code_from("LEE"), type, {1, 2}, 1));
  return JournalRecord(action, records::RecordKey(), image);
}

TEST(Journal, StartsEmptyAppendsInOrderAndIsDeletedAfterwards) {
  records::testing::TestDrive drive;
  // A journal left by an interrupted run is never replayed.
  drive.put_bytes("TEMP.DAT", std::vector<std::uint8_t>(3 * JournalRecord::size + 5, 'X'));
  const JournalRecord first = change(JournalAction::insert, 52);
  const JournalRecord second = change(JournalAction::remove, 40);
  {
    // The block ends this journal's life without a discard, so the file can be read back below.
    Journal journal = Journal::start(drive.drives());
    EXPECT_TRUE(journal.is_open());
    EXPECT_EQ(journal.size(), 0);
    // The leftover three records and five bytes are gone as soon as the journal starts, before the
    // first append.
    EXPECT_TRUE(drive.bytes_of("TEMP.DAT").empty());
    EXPECT_EQ(journal.append(first), 1);
    EXPECT_EQ(journal.append(second), 2);
    EXPECT_EQ(journal.size(), 2);
    EXPECT_EQ(journal.read(2), second);
    EXPECT_EQ(journal.records(), (std::vector<JournalRecord>{first, second}));
  }
  // A journal closed without being discarded leaves its records on the disk.
  std::vector<std::uint8_t> expected(2 * JournalRecord::size);
  std::copy(first.bytes().begin(), first.bytes().end(), expected.begin());
  std::copy(second.bytes().begin(), second.bytes().end(), expected.begin() + JournalRecord::size);
  EXPECT_EQ(drive.bytes_of("TEMP.DAT"), expected) << "the records as written, nothing else";

  Journal journal = Journal::start(drive.drives());
  EXPECT_TRUE(drive.bytes_of("TEMP.DAT").empty());
  journal.append(first);
  journal.discard();
  EXPECT_FALSE(journal.is_open());
  EXPECT_FALSE(std::filesystem::exists(drive.dir() / "TEMP.DAT"));
  journal.discard();  // a closed journal is left alone
  EXPECT_EQ(journal.size(), 0);
}

}  // namespace
}  // namespace vocato::history
