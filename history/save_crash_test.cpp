/*
 * Proves that a Save broken off at a file step never leaves a mix of old and new person files. The
 * fixture saves a small history as the old state; a session then journals a replace, a delete and
 * an insert on it, and its Save gives the expected new state. One test kills a child process at
 * step 1, 2, 3 and so on, the other makes that step report a full disk. Both start each round from
 * the old files, compare all three files byte for byte, and then save again.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "history/group_journal.h"
#include "history/session_save.h"
#include "history/test_support/history_fixture.h"
#include "platform/platform_error.h"
#include "platform/test_support/step_faults.h"
#include "records/dates.h"
#include "records/sort_value.h"

namespace vocato::history {
namespace {

using Bytes = std::vector<std::uint8_t>;
using records::HistoryRecord;

struct Files {
  Bytes header;
  Bytes history;
  Bytes index;
  friend bool operator==(const Files&, const Files&) = default;
};

// Shown by GoogleTest on a mismatch. Equal sizes can still differ in bytes, as a replaced record
// keeps its length.
std::ostream& operator<<(std::ostream& out, const Files& files) {
  return out << "{.DMO " << files.header.size() << " bytes, .OMN " << files.history.size()
             << " bytes, .OKY " << files.index.size() << " bytes}";
}

class SaveCrashTest : public ::testing::Test {
 protected:
  SaveCrashTest() {
    // The files saved before: a page of training and one past position.
    std::vector<testing::HistoryGroup> history;
    for (const testing::HistoryGroup& group : testing::largest_history_groups(fixture_.person())) {
      if ((group.section == 4 || group.section == 10 || group.section == 11) &&
          group.occurrence == 1)
        history.push_back(group);
    }
    fixture_.journal_inserts(history);
    // EXPECT rather than ASSERT, since a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_FALSE(save_session(fixture_.session(), fixture_.files(), testing::form_key_fields));
    old_ = files();
  }

  Files files() const {
    return {fixture_.bytes_of("DMO"), fixture_.bytes_of("OMN"), fixture_.bytes_of("OKY")};
  }
  // Closes the set before writing under it and leaves it closed; prepare_session opens it again on
  // these bytes.
  void put(const Files& f) {
    fixture_.files().close();
    fixture_.drive().put_bytes("LEE.DMO", f.header);
    fixture_.drive().put_bytes("LEE.OMN", f.history);
    fixture_.drive().put_bytes("LEE.OKY", f.index);
  }

  // A session that inserts, replaces and deletes, from opening the person's
  // files to the Save/Abort menu.
  void prepare_session() {
    fixture_.files().close();
    fixture_.files().open();
    fixture_.start_session();
    for (const int section : {4, 10, 11}) fixture_.load_section(section);
    EntrySession& session = fixture_.session();
    const records::EntryRow first = session.table.row(1);
    HistoryRecord changed;
    changed.read_from(fixture_.files().history(), first.record);
    changed.set_text(records::bytes_at(60, 70), "CHANGED");
    journal_group(session,
                  {first.section, first.occurrence, changed.key(), changed, ChangeMark::changed});
    const records::EntryRow second = session.table.row(2);
    // A record with nothing but its key is journalled as a delete.
    HistoryRecord emptied;
    emptied.set_key(second.key());
    journal_group(session,
                  {second.section, second.occurrence, second.key(), emptied, ChangeMark::changed});
    HistoryRecord added = testing::history_record(
        fixture_.person(), 52, records::year_sort_value(records::stored_year(1988), 0), 1);
    added.set_text(records::bytes_at(17, 56), "ADDED");
    // The empty old key marks a group that was not filed before, so this is an insert.
    journal_group(session, {4, 3, records::RecordKey(), added, ChangeMark::changed});
    sort_and_renumber(session.table);
  }
  // Throws on a reported failure, so that a Save that failed cannot pass for one that finished.
  void save() {
    if (const auto failure =
            save_session(fixture_.session(), fixture_.files(), testing::form_key_fields))
      throw platform::PlatformError(failure->error_number, failure->detail);
  }
  Files session_and_save() {
    prepare_session();
    save();
    return files();
  }

  testing::HistoryFixture fixture_;
  Files old_;
};

TEST_F(SaveCrashTest, AKillAtAnySaveStepLeavesTheOldFilesOrTheNewAndTheNextSaveWorks) {
  const Files saved = session_and_save();
  // Runs on the files the first call left, so this is the state expected when a killed Save had
  // already gone through.
  const Files saved_twice = session_and_save();
  // If both states were equal, the old-or-new check below would prove nothing.
  ASSERT_NE(saved, old_);

  int killed = 0;
  for (int step = 1;; ++step) {
    put(old_);
    prepare_session();
    const platform::test::ChildEnd end = platform::test::run_killed_at(
        fixture_.drive().drives(), step, [&](platform::Drives&) { save(); });
    ASSERT_NE(end, platform::test::ChildEnd::failed) << "step " << step;
    // The child got through the whole Save before reaching this step, so every step has had its
    // kill.
    if (end == platform::test::ChildEnd::finished) break;
    ++killed;
    // The next start: recovery first, then exactly the old files or the new.
    fixture_.files().close();
    fixture_.files().open();
    const Files after = files();
    ASSERT_TRUE(after == old_ || after == saved) << "a mix after a kill at step " << step;
    // The next session's Save works on whichever it found.
    EXPECT_EQ(session_and_save(), after == old_ ? saved : saved_twice) << "step " << step;
  }
  EXPECT_GT(killed, 5) << "a Save takes more file steps than these";
}

TEST_F(SaveCrashTest, ADiskErrorAtAnySaveStepSavesOrLeavesTheFilesForAnotherSave) {
  const Files saved = session_and_save();
  for (int step = 1;; ++step) {
    put(old_);
    prepare_session();
    platform::test::StepCounter counter;
    counter.on_step = [&](int n, platform::Operation, std::string_view) -> std::optional<int> {
      if (n == step) return platform::error_number::disk_full;
      return std::nullopt;
    };
    // Set only after the session is prepared, so that step 1 is the first step of the Save itself.
    fixture_.drive().drives().set_fault_injector(&counter);
    const auto failure =
        save_session(fixture_.session(), fixture_.files(), testing::form_key_fields);
    fixture_.drive().drives().set_fault_injector(nullptr);
    if (!failure) {
      EXPECT_EQ(files(), saved) << "step " << step;
      // No failure has two meanings. With a Save of 12 steps, step 13 is never reached (12 < 13)
      // and the loop ends; a step that was reached had an error the Save could bear, and the next
      // one is tried.
      if (counter.steps < step) break;
      continue;
    }
    // Failed before the commit went through, or only in opening the new
    // files again: the old files or the new, never a mix.
    const Files after = files();
    EXPECT_TRUE(after == old_ || after == saved) << "step " << step;
    EXPECT_TRUE(fixture_.session().pending_changes);
    // Save again, as the Save/Abort menu offers it with the journal kept.
    save();
    // The same result from either state: over the old files the journal is replayed, over the new
    // ones the Save is only finished.
    EXPECT_EQ(files(), saved) << "step " << step;
  }
}

}  // namespace
}  // namespace vocato::history
