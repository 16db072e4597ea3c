#include "history/session_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "history/group_journal.h"
#include "history/test_support/history_fixture.h"
#include "platform/platform_error.h"
#include "platform/test_support/once_faults.h"
#include "platform/test_support/step_faults.h"
#include "records/dates.h"
#include "records/header_extension.h"
#include "records/index_entry.h"
#include "records/sort_value.h"

namespace vocato::history {
namespace {

using records::HeaderRecord;
using records::HistoryRecord;
using records::IndexEntry;
using records::JournalAction;
using records::RecordKey;

using Bytes = std::vector<std::uint8_t>;

template <class Record>
Bytes concat(const std::vector<Record>& records) {
  Bytes out;
  for (const Record& r : records) out.insert(out.end(), r.bytes().begin(), r.bytes().end());
  return out;
}

class SaveTest : public ::testing::Test {
 protected:
  // An "other training" entry (type 52): key year at 15-16, text, skill at 57-58.
  HistoryRecord training(int year, int counter, const char* text, std::int16_t skill) {
    const std::int16_t stored = records::stored_year(year);
    HistoryRecord record = testing::history_record(fixture_.person(), 52,
                                                   records::year_sort_value(stored, counter), 1);
    record.set_int16_at(15, stored);
    record.set_text(records::bytes_at(17, 56), text);
    record.set_int16_at(57, skill);
    return record;
  }
  HistoryRecord emptied(const HistoryRecord& record) {
    HistoryRecord empty;
    empty.set_key(record.key());
    return empty;
  }

  void journal(int section, const RecordKey& old_key, const HistoryRecord& image,
               std::optional<JournalAction> expected) {
    EXPECT_EQ(journal_group(fixture_.session(), {section, 1, old_key, image, ChangeMark::changed}),
              expected);
  }
  void save() {
    sort_and_renumber(fixture_.session().table);
    const auto failure =
        save_session(fixture_.session(), fixture_.files(), testing::form_key_fields);
    ASSERT_FALSE(failure) << failure->file_name << " " << failure->detail;
  }
  HeaderRecord new_header() const {
    HeaderRecord header = HeaderRecord::for_new_person(fixture_.person(), "Lee B. Example");
    header.set_saved_key_tail();
    header.set_byte_at(199, ' ');  // NUL in the field area is saved as a space
    return header;
  }
  // The .DMO a Save writes: the header, then its extension.
  Bytes header_file(const HeaderRecord& header,
                    const records::HeaderExtension& extension = {}) const {
    Bytes bytes(header.bytes().begin(), header.bytes().end());
    bytes.insert(bytes.end(), extension.bytes().begin(), extension.bytes().end());
    return bytes;
  }
  // The three files byte for byte: the .OMN's records, the .OKY's entries
  // and a new person's header with these skill usage entries.
  void expect_files(const std::vector<HistoryRecord>& omn, const std::vector<IndexEntry>& oky,
                    const std::vector<records::SkillUsage>& usage) {
    EXPECT_EQ(fixture_.bytes_of("OMN"), concat(omn));
    EXPECT_EQ(fixture_.bytes_of("OKY"), concat(oky));
    HeaderRecord header = new_header();
    for (std::size_t e = 0; e < usage.size(); ++e)
      header.set_skill_usage(static_cast<int>(e) + 1, usage[e]);
    EXPECT_EQ(fixture_.bytes_of("DMO"), header_file(header));
  }

  testing::HistoryFixture fixture_;
  // 1995 (twice: the later entry counts on) and 2005.
  HistoryRecord a_ = training(1995, 0, "FIRST AID", 5);
  HistoryRecord b_ = training(2005, 0, "WELDING", 7);
  HistoryRecord c_ = training(1995, 1, "CPR", 5);

  // The three inserted and saved: .OMN in journal order, .OKY by key
  // (newest year first, the later 1995 entry before the earlier).
  void save_three() {
    for (const HistoryRecord& r : {a_, b_, c_}) journal(4, RecordKey(), r, JournalAction::insert);
    save();
  }
};

TEST_F(SaveTest, InsertsFillTheFilesInJournalOrderWithTheIndexSorted) {
  save_three();
  expect_files({a_, b_, c_}, {{b_.key(), 2}, {c_.key(), 3}, {a_.key(), 1}}, {{2, 7}, {2, 5}});
  EXPECT_FALSE(fixture_.exists("TEMP.DAT"));
  EXPECT_FALSE(fixture_.session().pending_changes);
  EXPECT_EQ(fixture_.session().table.size(), 0u) << "the session begins again";
  EXPECT_EQ(header_file(fixture_.session().header, fixture_.session().header_extension),
            fixture_.bytes_of("DMO"));
}

TEST_F(SaveTest, ADeleteKeepsTheRecordAsType99AndTheNextInsertReusesIt) {
  save_three();
  fixture_.start_session();
  fixture_.load_section(4);
  journal(4, c_.key(), emptied(c_), JournalAction::remove);
  save();
  HistoryRecord c_deleted = c_;
  c_deleted.mark_deleted();
  // The first-aid course still uses skill 5.
  expect_files({a_, b_, c_deleted}, {{b_.key(), 2}, {a_.key(), 1}, {c_deleted.key(), 3}},
               {{2, 7}, {2, 5}});

  fixture_.start_session();
  const HistoryRecord d = training(2010, 0, "FORKLIFT", 9);
  journal(4, RecordKey(), d, JournalAction::insert);
  save();
  expect_files({a_, b_, d}, {{d.key(), 3}, {b_.key(), 2}, {a_.key(), 1}}, {{2, 7}, {2, 5}, {2, 9}});
}

// Changed twice in a session, the second time under the key the first gave
// it, which only the journal files: the skill the saved record used is
// taken out as that journal record filed it, and only the new one counts.
TEST_F(SaveTest, AGroupChangedTwiceUnderANewKeyCountsOnlyItsLastSkill) {
  const HistoryRecord welding = training(2005, 0, "WELDING", 9);
  journal(4, RecordKey(), welding, JournalAction::insert);
  save();
  fixture_.start_session();
  fixture_.load_section(4);
  const HistoryRecord moved = training(2008, 0, "WELDING", 9);
  journal(4, welding.key(), moved, JournalAction::replace);
  const HistoryRecord retrained = training(2008, 0, "WELDING", 7);
  journal(4, moved.key(), retrained, JournalAction::replace);
  save();
  expect_files({retrained}, {{retrained.key(), 1}}, {{2, 7}});
}

TEST_F(SaveTest, AReplaceUnderANewKeyKeepsItsRecordAndMovesInTheIndex) {
  save_three();
  fixture_.start_session();
  fixture_.load_section(4);
  const HistoryRecord a_moved = training(2008, 0, "FIRST AID REFRESHER", 8);
  journal(4, a_.key(), a_moved, JournalAction::replace);
  save();
  // Skill 5 is still used by the CPR course.
  expect_files({a_moved, b_, c_}, {{a_moved.key(), 1}, {b_.key(), 2}, {c_.key(), 3}},
               {{2, 7}, {2, 5}, {2, 8}});
}

TEST_F(SaveTest, AGroupDeletedAndTypedInAgainIsSavedAsANewRecord) {
  save_three();
  fixture_.start_session();
  fixture_.load_section(4);
  journal(4, c_.key(), emptied(c_), JournalAction::remove);
  const HistoryRecord again = training(1995, 1, "CPR AGAIN", 5);
  journal(4, c_.key(), again, JournalAction::insert);
  EXPECT_EQ(fixture_.session().table.size(), 3u) << "the deleted row is the new one's";
  save();
  expect_files({a_, b_, again}, {{b_.key(), 2}, {again.key(), 3}, {a_.key(), 1}}, {{2, 7}, {2, 5}});
}

TEST_F(SaveTest, AChangeWhoseKeyIsNoLongerFiledLeavesTheFilesAlone) {
  save_three();
  const Bytes omn = fixture_.bytes_of("OMN");
  const Bytes oky = fixture_.bytes_of("OKY");
  fixture_.start_session();
  const HistoryRecord stranger = training(1980, 0, "NOWHERE", 0);
  for (const JournalAction action : {JournalAction::replace, JournalAction::remove}) {
    fixture_.session().journal.append(records::JournalRecord(action, stranger.key(), stranger));
  }
  fixture_.session().pending_changes = true;
  save();
  EXPECT_EQ(fixture_.bytes_of("OMN"), omn);
  EXPECT_EQ(fixture_.bytes_of("OKY"), oky);
}

// A .DMO of one record, as every person's was before the extension: it
// reads as an empty extension, and the next Save adds the second record
// holding what was typed there, leaving record 1 byte for byte.
TEST_F(SaveTest, AHeaderOfOneRecordGetsItsExtensionAtTheNextSave) {
  const HeaderRecord saved_before = new_header();
  saved_before.write_to(fixture_.files().header(), 1);
  ASSERT_EQ(fixture_.bytes_of("DMO").size(), HeaderRecord::size);
  fixture_.start_session();
  EXPECT_TRUE(fixture_.session().header_extension.all(records::bytes_at(1, 512), ' '));

  records::set_demographics_text(fixture_.session().header, fixture_.session().header_extension,
                                 records::bytes_at(513, 572), "linkedin.com/in/leeb");
  fixture_.session().pending_changes = true;
  save();
  records::HeaderExtension extension;
  extension.set_text(records::bytes_at(1, 60), "linkedin.com/in/leeb");
  EXPECT_EQ(fixture_.bytes_of("DMO"), header_file(saved_before, extension));
  fixture_.start_session();
  EXPECT_EQ(fixture_.session().header_extension.text(records::bytes_at(1, 20)),
            "linkedin.com/in/leeb");
}

TEST_F(SaveTest, DemographicsAloneRewriteOnlyTheHeader) {
  fixture_.session().header.set_text(records::bytes_at(71, 99), "12 ELM STREET");
  fixture_.session().pending_changes = true;
  save();
  HeaderRecord header = new_header();
  header.set_text(records::bytes_at(71, 99), "12 ELM STREET");
  EXPECT_EQ(fixture_.bytes_of("DMO"), header_file(header));
  EXPECT_TRUE(fixture_.bytes_of("OMN").empty());
  EXPECT_TRUE(fixture_.bytes_of("OKY").empty());
}

TEST_F(SaveTest, ADiskErrorLeavesTheFilesAndTheJournalForAnotherSave) {
  vocato::testing::OnceFaults faults;
  fixture_.drive().drives().set_fault_injector(&faults);
  fixture_.start_session();  // the journal opened with the faults
  for (const HistoryRecord& r : {a_, b_, c_}) journal(4, RecordKey(), r, JournalAction::insert);
  const Bytes journal_bytes = fixture_.bytes_of("TEMP.DAT");
  const std::vector<records::JournalRecord> journal_records = fixture_.session().journal.records();
  const Bytes dmo = fixture_.bytes_of("DMO");
  struct Case {
    platform::Operation operation;
    const char* file;
    int error_number;
  };
  const Case cases[] = {
      {platform::Operation::write, "LEE.OMN", platform::error_number::disk_full},
      {platform::Operation::open, "LEE.OMN", platform::error_number::disk_not_ready},
      {platform::Operation::open, "LEE.OKY", platform::error_number::permission_denied},
      {platform::Operation::open, "LEE.DMO", platform::error_number::disk_not_ready},
      {platform::Operation::read, "TEMP.DAT", platform::error_number::disk_media},
  };
  for (const Case& c : cases) {
    faults.faults[{c.operation, c.file}] = c.error_number;
    sort_and_renumber(fixture_.session().table);
    const auto failure =
        save_session(fixture_.session(), fixture_.files(), testing::form_key_fields);
    ASSERT_TRUE(failure) << c.file;
    EXPECT_EQ(failure->file_name,
              std::string(c.file) == "TEMP.DAT" ? c.file : "B:" + std::string(c.file));
    EXPECT_EQ(failure->error_number, c.error_number);
    EXPECT_TRUE(fixture_.bytes_of("OMN").empty()) << c.file;
    EXPECT_TRUE(fixture_.bytes_of("OKY").empty()) << c.file;
    EXPECT_EQ(fixture_.bytes_of("DMO"), dmo) << c.file;
    EXPECT_EQ(fixture_.bytes_of("TEMP.DAT"), journal_bytes) << c.file;
    EXPECT_EQ(fixture_.session().journal.records(), journal_records) << c.file;
    EXPECT_TRUE(fixture_.session().pending_changes);
  }
  save();
  EXPECT_EQ(fixture_.bytes_of("OMN"), concat(std::vector<HistoryRecord>{a_, b_, c_}));
  EXPECT_FALSE(fixture_.exists("TEMP.DAT"));
}

// Fails the n-th step of one kind on one file.
platform::test::StepCounter nth_step(platform::Operation operation, const std::string& name,
                                     int n) {
  platform::test::StepCounter counter;
  counter.on_step = [=, seen = 0](int, platform::Operation op,
                                  std::string_view file) mutable -> std::optional<int> {
    if (op != operation || file != name || ++seen != n) return std::nullopt;
    return platform::error_number::disk_media;
  };
  return counter;
}

TEST_F(SaveTest, AReadFailingWhileTheSkillSectionsLoadLoadsNothingTwice) {
  save_three();
  const Bytes omn = fixture_.bytes_of("OMN");
  const Bytes oky = fixture_.bytes_of("OKY");
  const Bytes dmo = fixture_.bytes_of("DMO");
  HistoryRecord award = training(2001, 0, "HONOUR", 3);
  award.set_byte_at(11, 54);
  HeaderRecord header = new_header();
  header.set_skill_usage(1, {2, 7});
  header.set_skill_usage(2, {2, 5});
  header.set_skill_usage(3, {4, 3});
  // Every read of the index in turn fails, until a Save goes through at once.
  for (int n = 1;; ++n) {
    fixture_.files().close();
    fixture_.drive().put_bytes("LEE.OMN", omn);
    fixture_.drive().put_bytes("LEE.OKY", oky);
    fixture_.drive().put_bytes("LEE.DMO", dmo);
    fixture_.files().open();
    const platform::test::StepCounter fault = nth_step(platform::Operation::read, "LEE.OKY", n);
    fixture_.drive().drives().set_fault_injector(&fault);
    fixture_.start_session();
    journal(5, RecordKey(), award, JournalAction::insert);
    sort_and_renumber(fixture_.session().table);
    const auto failure =
        save_session(fixture_.session(), fixture_.files(), testing::form_key_fields);
    fixture_.drive().drives().set_fault_injector(nullptr);
    if (failure) {
      EXPECT_EQ(failure->file_name, "B:LEE.OKY");
      // A section is loaded whole or not at all, so the next Save loads the
      // rest once.
      for (const records::EntryRow& row : fixture_.session().table.rows()) {
        if (row.source == records::EntrySource::history) {
          EXPECT_TRUE(
              fixture_.session().loaded_sections.test(static_cast<std::size_t>(row.section)))
              << "read " << n << ", section " << row.section;
        }
      }
      save();  // again, as the Save/Abort menu offers it
    }
    EXPECT_EQ(fixture_.bytes_of("OMN").size(), 4 * HistoryRecord::size) << "read " << n;
    EXPECT_EQ(fixture_.bytes_of("DMO"), header_file(header)) << "read " << n;
    if (!failure) break;
  }
}

TEST_F(SaveTest, ASaveInPlaceButNotOpenedAgainIsFinishedNotRepeated) {
  // The files are replaced, then opening them again fails: the Save reports
  // it, and the next one finds the new files and only finishes.
  const platform::test::StepCounter fault = nth_step(platform::Operation::open, "LEE.OKY", 2);
  fixture_.drive().drives().set_fault_injector(&fault);
  for (const HistoryRecord& r : {a_, b_, c_}) journal(4, RecordKey(), r, JournalAction::insert);
  sort_and_renumber(fixture_.session().table);
  const auto failure = save_session(fixture_.session(), fixture_.files(), testing::form_key_fields);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->file_name, "B:LEE.OKY");
  EXPECT_TRUE(fixture_.exists("TEMP.DAT")) << "kept until the Save is known to be in place";
  save();
  expect_files({a_, b_, c_}, {{b_.key(), 2}, {c_.key(), 3}, {a_.key(), 1}}, {{2, 7}, {2, 5}});
  EXPECT_FALSE(fixture_.exists("TEMP.DAT"));
}

// An index that no longer describes the history (missing, cut, written
// over) is rebuilt from the .OMN as the files are opened: a new entry goes
// after the stored ones, and the Save writes the rebuilt index, also when
// the index itself has nothing new.
TEST_F(SaveTest, ADamagedIndexIsRebuiltAndTheNextSaveWritesIt) {
  save_three();
  const Bytes oky = fixture_.bytes_of("OKY");
  struct Case {
    const char* what;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"missing", [&] { std::filesystem::remove(fixture_.drive().dir() / "LEE.OKY"); }},
      {"cut at a whole entry",
       [&] { fixture_.drive().put_bytes("LEE.OKY", Bytes(oky.begin(), oky.begin() + 16)); }},
      {"cut inside an entry",
       [&] { fixture_.drive().put_bytes("LEE.OKY", Bytes(oky.begin(), oky.begin() + 40)); }},
      {"random bytes",
       [&] {
         Bytes noise(oky.size());
         for (std::size_t i = 0; i < noise.size(); ++i)
           noise[i] = static_cast<std::uint8_t>(i * 73 + 5);
         fixture_.drive().put_bytes("LEE.OKY", noise);
       }},
  };
  const HistoryRecord d = training(2010, 0, "FORKLIFT", 9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes omn = fixture_.bytes_of("OMN");
    const Bytes dmo = fixture_.bytes_of("DMO");
    fixture_.files().close();
    c.damage();
    fixture_.files().open();
    EXPECT_TRUE(fixture_.files().index_rebuilt());
    fixture_.start_session();
    fixture_.load_section(4);
    EXPECT_EQ(fixture_.session().table.size(), 3u) << "every stored entry is found";
    journal(4, RecordKey(), d, JournalAction::insert);
    save();
    expect_files({a_, b_, c_, d}, {{d.key(), 4}, {b_.key(), 2}, {c_.key(), 3}, {a_.key(), 1}},
                 {{2, 7}, {2, 5}, {2, 9}});
    EXPECT_FALSE(fixture_.files().index_rebuilt()) << "the files as saved agree";

    // Back to the three entries for the next case, the index rebuilt again.
    fixture_.files().close();
    fixture_.drive().put_bytes("LEE.OMN", omn);
    fixture_.drive().put_bytes("LEE.DMO", dmo);
    c.damage();
    fixture_.files().open();
    fixture_.start_session();
    fixture_.session().pending_changes = true;  // the demographics alone
    save();
    EXPECT_EQ(fixture_.bytes_of("OKY"), oky) << "the rebuilt index is written";
  }
}

// Whatever the index says, a Save never writes a new record over a .OMN
// record that is not deleted; a deleted one is still reused.
TEST_F(SaveTest, ANewRecordNeverGoesOverALiveOne) {
  HistoryRecord deleted_b = b_;
  deleted_b.mark_deleted();
  const HistoryRecord d = training(2010, 0, "FORKLIFT", 9);
  struct Case {
    const char* what;
    std::vector<HistoryRecord> omn;
    std::vector<IndexEntry> oky;
    std::vector<HistoryRecord> saved_omn;
  };
  const Case cases[] = {
      {"an empty index", {a_, b_, c_}, {}, {a_, b_, c_, d}},
      {"an index of one entry", {a_, b_, c_}, {{a_.key(), 1}}, {a_, b_, c_, d}},
      {"a deleted entry for a live record",
       {a_, b_, c_},
       {{b_.key(), 2}, {c_.key(), 3}, {deleted_b.key(), 1}},
       {a_, b_, c_, d}},
      {"a deleted record",
       {a_, deleted_b, c_},
       {{c_.key(), 3}, {a_.key(), 1}, {deleted_b.key(), 2}},
       {a_, d, c_}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fixture_.start_session();
    journal(4, RecordKey(), d, JournalAction::insert);
    const SavedFiles saved = compute_save(fixture_.session(), fixture_.session().journal.records(),
                                          {}, concat(c.omn), concat(c.oky));
    EXPECT_EQ(saved.history, concat(c.saved_omn));
  }
}

// A position's first page saved again keeps the training mark its training
// part set, although that part's page was not opened: the present position
// in slot 1, a past position in slot 2.
TEST_F(SaveTest, APositionsFirstPageSavedAgainKeepsItsTrainingMark) {
  struct Case {
    const char* what;
    std::uint8_t type;
    int first_page;  // the section of parts 1-4; parts 5-9 are on the next
    int slot;
  };
  const Case cases[] = {{"present position", 20, 7, 1}, {"past position", 40, 10, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const records::SortBytes sort = records::month_year_sort_value(records::stored_date(2015, 3));
    const auto part = [&](std::uint8_t number, const char* text) {
      HistoryRecord record = testing::history_record(fixture_.person(), c.type, sort, number);
      if (number == 1) {
        record.set_int16_at(15, records::stored_date(2015, 3));
        if (c.type == 40) record.set_int16_at(17, records::stored_date(2018, 6));
      }
      record.set_text(records::bytes_at(c.type == 40 && number == 1 ? 19 : 17, 40), text);
      return record;
    };
    fixture_.start_session();
    journal(c.first_page, RecordKey(), part(1, "ANALYST"), JournalAction::insert);
    journal(c.first_page, RecordKey(), part(3, "KEPT THE BOOKS"), JournalAction::insert);
    journal(c.first_page + 1, RecordKey(), part(9, "TRAINED TWO CLERKS"), JournalAction::insert);
    save();
    ASSERT_EQ(fixture_.session().header.position_slot(c.slot).training_mark(), 'Y');

    fixture_.start_session();
    fixture_.load_section(c.first_page);
    journal(c.first_page, part(3, "").key(), part(3, "KEPT THE BOOKS AND THE FILES"),
            JournalAction::replace);
    save();
    EXPECT_EQ(fixture_.session().header.position_slot(c.slot).training_mark(), 'Y')
        << "the header the Save wrote";
  }
}

TEST_F(SaveTest, TheLargestHistorySavesAndLoadsBackPageByPage) {
  const std::vector<testing::HistoryGroup> history =
      testing::largest_history_groups(fixture_.person());
  ASSERT_EQ(history.size(), records::EntryTable::capacity);
  fixture_.journal_inserts(history);
  save();

  // Every record filed once, the index sorted and pointing at it.
  const Bytes omn = fixture_.bytes_of("OMN");
  const Bytes oky = fixture_.bytes_of("OKY");
  ASSERT_EQ(omn.size(), history.size() * HistoryRecord::size);
  ASSERT_EQ(oky.size(), history.size() * IndexEntry::size);
  std::vector<IndexEntry> index(history.size());
  for (std::size_t i = 0; i < index.size(); ++i) {
    std::copy_n(oky.begin() + static_cast<std::ptrdiff_t>(i * IndexEntry::size), IndexEntry::size,
                index[i].bytes().begin());
    if (i > 0) {
      EXPECT_LT(index[i - 1].key(), index[i].key());
    }
    const HistoryRecord& filed =
        history[static_cast<std::size_t>(index[i].record_number() - 1)].record;
    EXPECT_EQ(filed.key(), index[i].key());
  }

  // Loaded again, each group is back on its section's page.
  fixture_.start_session();
  for (int section = 2; section <= 17; ++section) fixture_.load_section(section);
  ASSERT_EQ(fixture_.session().table.size(), history.size());
  for (const records::EntryRow& row : fixture_.session().table.rows()) {
    const testing::HistoryGroup& group = history[static_cast<std::size_t>(row.record - 1)];
    EXPECT_EQ(row.section, group.section) << "record " << row.record;
    EXPECT_EQ(row.occurrence, group.occurrence) << "record " << row.record;
  }

  const HeaderRecord& header = fixture_.session().header;
  EXPECT_EQ(header.present_start_date(), records::stored_date(2015, 3));
  EXPECT_TRUE(header.position_slot(1).duration_is_blank());
  EXPECT_EQ(header.position_slot(2).duration(), 37) << "2012-01 to 2015-02";
  EXPECT_EQ(header.position_slot(7).duration(), 32) << "1992-06 to 1995-02";
  EXPECT_EQ(header.duration_entry(4).months(), 33) << "1996-09 to 1999-06";
  EXPECT_EQ(header.additional_to_date(3), records::stored_date(1981, 8));
  EXPECT_NE(header.skill_usage(30).code, 0) << "forty skills fill the usage table";
}

}  // namespace
}  // namespace vocato::history
