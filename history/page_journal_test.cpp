/*
 * Leaves pages of the shipped forms the way a user would and checks the resulting journal records.
 * The fixture supplies a session and a two-entry skill table; a helper types values into numbered
 * fields, sets change marks and journals the page. The session lives on between calls within a
 * test, so records and sort values build up from page to page unless the test starts a new
 * session. Expected keys are built with the same sort value functions the code uses, while several
 * stored dates are written out as plain numbers.
 */
#include "history/page_journal.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/text.h"
#include "history/test_support/history_fixture.h"
#include "records/dates.h"
#include "records/skill_record.h"
#include "records/sort_value.h"

namespace vocato::history {
namespace {

using records::HistoryRecord;
using records::JournalRecord;
using records::RecordKey;
using records::SortBytes;

// Differs from the skill's record number, 2, so storing the position instead of the code would
// show up.
constexpr std::int16_t welding = 417;

class PageJournalTest : public ::testing::Test {
 protected:
  // The table is set up before the two records are written, so the tests rely on it seeing records
  // added to the file later.
  PageJournalTest() : skills_(skill_file_, 2) {
    records::SkillRecord(88, "CPR").write_to(skill_file_, 1);
    records::SkillRecord(welding, "WELDING").write_to(skill_file_, 2);
  }

  // Leaves a page of `section`: fields typed as given (by field number),
  // key fields marked as given, and the keys the page was loaded with.
  PageJournalled leave(int section, int occurrence, const std::map<int, std::string>& typed,
                       const std::map<int, char>& marks, std::vector<RecordKey> loaded = {},
                       bool is_companion = false) {
    // A fresh field list on each call keeps marks from an earlier page out of this one. List,
    // values and keys are stored in members because the page only refers to them.
    fields_ = testing::shipped_forms().field_list(section);
    values_.assign(static_cast<std::size_t>(fields_.size()), "");
    for (int f = 1; f <= fields_.size(); ++f) {
      const auto found = typed.find(f);
      // Fields not mentioned by the test are filled with blanks to their full width, like fields
      // the user left empty.
      values_[static_cast<std::size_t>(f - 1)] =
          padded(found == typed.end() ? "" : found->second,
                 static_cast<std::size_t>(fields_.field(f).width()));
    }
    for (const auto& [f, mark] : marks) fields_.field(f).set_change_mark(mark);
    loaded_ = std::move(loaded);
    return journal_page(fixture_.session(),
                        {section, occurrence, &fields_, values_, loaded_, is_companion}, rules_);
  }
  // Returns everything journalled in the session so far, so after two pages the second page's
  // records follow those of the first.
  std::vector<JournalRecord> journal() { return fixture_.session().journal.records(); }
  RecordKey key(std::uint8_t type, SortBytes sort, std::uint8_t part = 1) const {
    return RecordKey(fixture_.person(), type, sort, part);
  }

  testing::HistoryFixture fixture_;
  // The order of these members matters: the skill table is built on this file, and the rules take
  // the table's address.
  platform::RecordFile skill_file_ = platform::RecordFile::in_memory(records::SkillRecord::size);
  records::SkillTable skills_;
  StoringRules rules_{&skills_, 2026};
  records::FieldList fields_;
  std::vector<std::string> values_;
  std::vector<RecordKey> loaded_;
};

TEST_F(PageJournalTest, AGroupIsStoredAtItsPlacesUnderItsNewKey) {
  // Other training, two groups typed: year, description, skill.
  leave(4, 1, {{2, "95"}, {3, "FIRST AID"}, {4, "welding"}, {6, "95"}, {7, "CPR"}, {8, "ROPES"}},
        {{1, 'R'}, {5, 'R'}});
  const std::int16_t year = records::stored_year(1995);
  HistoryRecord first;
  // Both groups are typed 95, so only the counter tells their keys apart: 0 here and 1 for the
  // second.
  first.set_key(key(52, records::year_sort_value(year, 0)));
  first.set_int16_at(15, year);
  first.set_text(records::bytes_at(17, 56), "FIRST AID");
  first.set_int16_at(57, welding);
  HistoryRecord second;
  second.set_key(key(52, records::year_sort_value(year, 1)));  // counted on the page
  second.set_int16_at(15, year);
  second.set_text(records::bytes_at(17, 56), "CPR");
  second.set_int16_at(57, 0);  // a skill the table does not hold
  EXPECT_EQ(journal(),
            (std::vector<JournalRecord>{{records::JournalAction::insert, RecordKey(), first},
                                        {records::JournalAction::insert, RecordKey(), second}}));
  EXPECT_EQ(fixture_.session().table.size(), 2u);
}

TEST_F(PageJournalTest, TwoTypedDigitsAreReadByTheClocksCentury) {
  struct Case {
    const char* typed;
    std::int16_t stored;
  };
  // A stored year is the years since 1900 times 100: 2036 gives 136 * 100 = 13600, and 1937 gives
  // 3700. With the clock at 2026, 36 is the last number read as 20xx and 37 the first read as
  // 19xx.
  const Case cases[] = {{"00", 10000}, {"36", 13600}, {"37", 3700}, {"99", 9900}, {"  ", 0}};
  for (const Case& c : cases) {
    // A new session for each case keeps the counter at 0 and the journal at one record.
    fixture_.start_session();
    leave(4, 1, {{2, c.typed}, {3, "COURSE"}}, {{1, 'R'}});
    ASSERT_EQ(journal().size(), 1u) << c.typed;
    const HistoryRecord image = journal()[0].image();
    EXPECT_EQ(image.int16_at(15), c.stored) << c.typed;
    EXPECT_EQ(image.key().sort_bytes(), records::year_sort_value(c.stored, 0)) << c.typed;
  }
}

TEST_F(PageJournalTest, APositionsFirstPageRekeysAndItsSecondPageFollows) {
  // Past position 06/99 to 03/01.
  const PageJournalled first = leave(
      10, 1, {{2, "06"}, {3, "99"}, {4, "03"}, {5, "01"}, {6, "ANALYST"}, {7, "ACME"}}, {{1, 'R'}});
  EXPECT_TRUE(first.position_rekeyed);
  const SortBytes sort = records::month_year_sort_value(9906);
  const HistoryRecord dates = journal().at(0).image();
  EXPECT_EQ(dates.key(), key(40, sort));
  EXPECT_EQ(dates.int16_at(15), 9906);
  // March 2001 is (2001 - 1900) * 100 + 3 = 10103. Only the first date, 9906, goes into the key.
  EXPECT_EQ(dates.int16_at(17), 10103);
  EXPECT_EQ(dates.text(records::bytes_at(19, 41)).substr(0, 7), "ANALYST");

  // The second page under the same sort value, its later parts too.
  EXPECT_FALSE(leave(11, 1, {{2, "WELDING"}, {9, "LED THE TEAM"}}, {{1, 'R'}, {8, 'R'}}, {}, true)
                   .position_rekeyed);
  // One record from the first page and two from the second, whose groups are parts 5 and 6 of the
  // same position.
  ASSERT_EQ(journal().size(), 3u);
  EXPECT_EQ(journal()[1].image().key(), key(40, sort, 5));
  EXPECT_EQ(journal()[1].image().int16_at(15), welding);
  EXPECT_EQ(journal()[2].image().key(), key(40, sort, 6));
}

TEST_F(PageJournalTest, AChangedSecondPageKeepsTheSortValueItIsFiledUnder) {
  const RecordKey filed = key(40, records::month_year_sort_value(9001), 5);
  // The row must be in the table, because a loaded key counts as filed only when a row there
  // carries it.
  fixture_.session().table.append(
      {records::order_key_for(filed), 11, 1, records::EntrySource::history, 7, 1});
  // The session was last at another position, June 2005. Had the page continued from that value,
  // its key would no longer match the filed one.
  fixture_.session().sort_bytes = records::month_year_sort_value(10506);
  leave(11, 1, {{2, "CPR"}}, {{1, 'C'}}, {filed});
  ASSERT_EQ(journal().size(), 1u);
  EXPECT_EQ(journal()[0].action_code(), 'R');
  EXPECT_EQ(journal()[0].image().key(), filed);
}

TEST_F(PageJournalTest, NotesAndSchoolsGetTheirOwnSortValues) {
  // Two notes filed before (creation counters 0 and 1): new ones count on.
  for (const int c : {0, 1}) {
    fixture_.session().table.append(
        {records::order_key_for(key(90, records::creation_sort_value(c))), 17, 1,
         records::EntrySource::history, c + 1, 1});
  }
  // Both groups are new, so the second must also count the first, which is on the same page: 2,
  // then 3.
  leave(17, 2, {{2, "LOOKING FOR A TEAM LEAD ROLE"}, {5, "IN HEALTH CARE"}}, {{1, 'C'}, {4, 'C'}});
  ASSERT_EQ(journal().size(), 2u);
  EXPECT_EQ(journal()[0].image().key(), key(90, records::creation_sort_value(2)));
  EXPECT_EQ(journal()[1].image().key(), key(90, records::creation_sort_value(3)));

  // A school is ranked by its level, four fields after the year completed.
  fixture_.start_session();
  // The key year is field 3, so the level is read from field 7. The 94 in field 2 plays no part in
  // the key.
  leave(3, 1, {{2, "94"}, {3, "98"}, {4, "STATE UNIVERSITY"}, {7, "3"}}, {{1, 'R'}});
  ASSERT_EQ(journal().size(), 1u);
  EXPECT_EQ(journal()[0].image().key(),
            key(51, records::ranked_skill_sort_value(3, records::stored_year(1998))));
}

TEST_F(PageJournalTest, DemographicsGoIntoTheHeaderAsTyped) {
  records::FieldList fields = testing::shipped_forms().field_list(1);
  std::vector<std::string> values(static_cast<std::size_t>(fields.size()));
  // Field 2 is at index 1. Index 0 belongs to the key field, whose value is not read.
  values[1] = padded("12 ELM STREET", static_cast<std::size_t>(fields.field(2).width()));
  store_demographics(fixture_.session(), {1, 1, &fields, values, {}});
  EXPECT_FALSE(fixture_.session().pending_changes) << "an unmarked page changed nothing";
  // Marking the key field is the only difference from the first call, so the flag must come from
  // the mark and not from the text.
  fields.field(1).set_change_mark('C');
  store_demographics(fixture_.session(), {1, 1, &fields, values, {}});
  EXPECT_TRUE(fixture_.session().pending_changes);
  EXPECT_EQ(fixture_.session().header.text(records::bytes_at(71, 99)), padded("12 ELM STREET", 29));
  EXPECT_EQ(fixture_.session().journal.size(), 0);
}

}  // namespace
}  // namespace vocato::history
