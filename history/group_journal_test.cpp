/*
 * Drives journal_group through a session and checks the action it returns against what it leaves
 * behind: the journal records, the entry table rows and the two session flags. The calls in a test
 * build on each other, because every write takes the next journal number and may add or redirect a
 * row. The first test covers each action, the second which record types set the skill-summary
 * flag.
 */
#include "history/group_journal.h"

#include <gtest/gtest.h>

#include "history/test_support/history_fixture.h"

namespace vocato::history {
namespace {

using records::EntrySource;
using records::HistoryRecord;
using records::JournalAction;
using records::RecordKey;

// GoogleTest builds a new fixture for each test, so each starts with its own session.
class GroupJournalTest : public ::testing::Test {
 protected:
  // An empty text must leave bytes 15 to 128 blank, because the tests use such a record as the
  // empty group.
  HistoryRecord record(std::uint8_t type, std::uint8_t sort, const char* text) {
    HistoryRecord r = testing::history_record(fixture_.person(), type, {0, sort}, 1);
    r.set_text(records::bytes_at(20, 40), text);
    return r;
  }
  EntrySession& session() { return fixture_.session(); }

  testing::HistoryFixture fixture_;
};

TEST_F(GroupJournalTest, TheActionFollowsTheFiledStateAndTheEmptyTest) {
  // A row filed on page 1 of section 13 under `filed`.
  const HistoryRecord filed = record(70, 5, "PAPER");
  session().table.append({records::order_key_for(filed.key()), 13, 1, EntrySource::history, 4, 1});
  const HistoryRecord blank = record(70, 5, "");
  struct Case {
    const char* what;
    RecordKey old_key;
    int occurrence;
    HistoryRecord image;
    ChangeMark mark;
    std::optional<JournalAction> action;
  };
  // The order matters: the first two cases write nothing, so the two inserts become journal
  // records 1 and 2 and the replace becomes 3.
  const Case cases[] = {
      {"an unmarked group is never journalled", filed.key(), 1, record(70, 5, "EDITED"),
       ChangeMark::none, std::nullopt},
      {"a new group left blank writes nothing", RecordKey(), 1, blank, ChangeMark::changed,
       std::nullopt},
      {"a new group", RecordKey(), 1, record(70, 6, "NEW"), ChangeMark::changed,
       JournalAction::insert},
      {"filed on another page is not filed here", filed.key(), 2, record(70, 5, "X"),
       ChangeMark::changed, JournalAction::insert},
      {"a filed group changed", filed.key(), 1, record(70, 7, "MOVED"), ChangeMark::rekeyed,
       JournalAction::replace},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(journal_group(session(), {13, c.occurrence, c.old_key, c.image, c.mark}), c.action)
        << c.what;
  }
  // The replace pointed the filed row to its journal record under the new key.
  const records::EntryRow& row = session().table.row(1);
  EXPECT_EQ(row.source, EntrySource::journal);
  EXPECT_EQ(row.record, 3);
  EXPECT_EQ(row.order_key, records::order_key_for(record(70, 7, "").key()));
  // The filed row plus two inserts; the replace reused its row.
  EXPECT_EQ(session().table.size(), 3u) << "two inserts added rows";
  EXPECT_EQ(session().table.row(2).record, 1);
  EXPECT_TRUE(session().pending_changes);
  EXPECT_TRUE(session().skill_summary);

  // Cleared: a delete, filed under the key it had; the row sorts behind.
  const HistoryRecord cleared = record(70, 7, "");
  // The old key is now the one with sort value 7, since the replace refiled the row under it; the
  // original key would no longer find the row.
  EXPECT_EQ(journal_group(session(), {13, 1, cleared.key(), cleared, ChangeMark::changed}),
            JournalAction::remove);
  EXPECT_EQ(session().journal.read(4).filed_key(), cleared.key());
  EXPECT_EQ(session().table.row(1).order_key.substr(0, 3), " 99");
  EXPECT_EQ(session().journal.size(), 4);
}

TEST_F(GroupJournalTest, OnlySkillBearingTypesAskForTheSkillSummary) {
  // The text must not be blank: an empty new group returns before the record type is looked at,
  // and the check below would then prove nothing.
  for (const int type : {20, 40, 50, 60, 80, 90}) {
    journal_group(session(), {1, 1, RecordKey(), record(static_cast<std::uint8_t>(type), 1, "TEXT"),
                              ChangeMark::changed});
  }
  EXPECT_TRUE(session().pending_changes);
  EXPECT_FALSE(session().skill_summary);
  // This call comes last because journal_group sets the flag but never clears it.
  journal_group(session(), {1, 1, RecordKey(), record(59, 1, "TEXT"), ChangeMark::changed});
  EXPECT_TRUE(session().skill_summary);
}

}  // namespace
}  // namespace vocato::history
