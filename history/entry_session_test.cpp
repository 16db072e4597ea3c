/*
 * Checks a session's starting state, the choice between offering a save and dropping the journal,
 * and the single load of a section. The fixture supplies the files, the person and the session,
 * and the journal is observed through TEMP.DAT on the fixture's drive.
 */
#include "history/entry_session.h"

#include <gtest/gtest.h>

#include "history/group_journal.h"
#include "history/session_save.h"
#include "history/test_support/history_fixture.h"

namespace vocato::history {
namespace {

TEST(EntrySession, BeginsFromTheHeaderWithItsSavedKeyTail) {
  testing::HistoryFixture fixture;
  const EntrySession session = begin_session(fixture.files().header());
  EXPECT_EQ(session.person_code, fixture.person());
  const auto tail = session.header.slice(records::HeaderRecord::key_tail_field);
  EXPECT_EQ(std::vector<std::uint8_t>(tail.begin(), tail.end()),
            (std::vector<std::uint8_t>{10, 255, 255, 1}));
  EXPECT_EQ(session.sort_bytes, (records::SortBytes{255, 255}));
  EXPECT_FALSE(session.journal.is_open());
}

TEST(EntrySession, TheSaveMenuIsOfferedOnlyForPendingChanges) {
  testing::HistoryFixture fixture;
  EntrySession& session = fixture.session();
  // The journal must exist at the start, or its deletion further down would prove nothing.
  ASSERT_TRUE(fixture.exists("TEMP.DAT"));
  session.pending_changes = true;
  EXPECT_TRUE(offers_save_menu(session));
  EXPECT_TRUE(fixture.exists("TEMP.DAT"));

  session.pending_changes = false;
  EXPECT_FALSE(offers_save_menu(session));
  EXPECT_FALSE(fixture.exists("TEMP.DAT")) << "nothing changed: the journal goes at once";

  // The call above closed the journal, so a new one is opened to give abort_session something to
  // delete.
  open_journal(session, fixture.drive().drives());
  session.pending_changes = true;
  abort_session(session);
  EXPECT_FALSE(fixture.exists("TEMP.DAT"));
  EXPECT_FALSE(offers_save_menu(session));
}

TEST(EntrySession, ASectionIsLoadedOncePerSession) {
  testing::HistoryFixture fixture;
  // Section 10 needs stored rows first: groups are journalled and saved, then a new session loads
  // them.
  fixture.journal_inserts(testing::largest_history_groups(fixture.person()));
  ASSERT_FALSE(save_session(fixture.session(), fixture.files(), testing::form_key_fields));
  fixture.start_session();
  fixture.load_section(10);
  fixture.load_section(10);
  // 6 * 4 = 24; a second real load would append the same rows again and give 48.
  EXPECT_EQ(fixture.session().table.size(), 24u) << "six past positions of four groups";
  EXPECT_TRUE(fixture.session().loaded_sections.test(10));
}

}  // namespace
}  // namespace vocato::history
