// Data entry through the headless interface: a new person's whole history
// typed through the seventeen forms and saved, and the person's files
// afterwards byte by byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "records/dates.h"
#include "records/header_record.h"
#include "records/history_record.h"
#include "records/index_entry.h"
#include "records/record_key.h"
#include "records/sort_value.h"
#include "typed_history.h"
#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;
using records::HistoryRecord;
using records::RecordKey;
using records::SortBytes;
using records::stored_date;
using records::stored_year;

// Codes of the base set's skills typed below.
constexpr std::int16_t budgeting = 1093;
constexpr std::int16_t teaching = 1050;
constexpr std::int16_t typing = 1085;

// Types the whole history once for the suite and lets the tests look at what that one run left:
// its screens, exit status and files. Two tests start further runs in the same home directory, so
// they work on the person saved here, and what they write there stays for the tests that follow.
class WholeHistory : public ::testing::Test {
 protected:
  // googletest calls this once before the suite's first test. The directory has to exist before
  // the run that is given it as its home.
  static void SetUpTestSuite() {
    home_ = new ScratchDirectory();
    run_ = new HeadlessRun(run_headless(*home_, whole_history_keys()));
  }
  static void TearDownTestSuite() {
    delete run_;
    delete home_;
  }

  static std::string file(const std::string& name) {
    return read_file(home_->path() / "home" / "A" / name);
  }
  // The person code is read back from the first ten bytes of the saved header, so the expected
  // keys carry whatever code the run gave the person. The header file is therefore needed before
  // an expected record can be built.
  static RecordKey key(std::uint8_t type, SortBytes sort, std::uint8_t part) {
    const std::string header = file("LEE.DMO");
    return RecordKey(records::person_code_from(header.substr(0, 10)), type, sort, part);
  }
  // Sets just the key. Bytes a test does not set afterwards keep what a new HistoryRecord holds,
  // and the byte comparison covers them too.
  static HistoryRecord record(std::uint8_t type, SortBytes sort, std::uint8_t part) {
    HistoryRecord record;
    record.set_key(key(type, sort, part));
    return record;
  }
  // Both positions belong to the field: 15 to 15 is a single character, and the next field then
  // starts at 16.
  static void text(HistoryRecord& record, int first, int last, const std::string& value) {
    record.set_text(records::bytes_at(first, last), value);
  }

  // Static because googletest makes a new fixture object for each test, while the directory and
  // the run must outlive them all.
  static ScratchDirectory* home_;
  static HeadlessRun* run_;
};

ScratchDirectory* WholeHistory::home_ = nullptr;
HeadlessRun* WholeHistory::run_ = nullptr;

// The exit status comes first, so a run that stopped early is reported with its error output and
// last screen. TEMP.DAT is the journal, which must not be left behind after a normal end.
TEST_F(WholeHistory, TheRunEndsAtTheMainMenuWithTheJournalGone) {
  ASSERT_EQ(run_->result.status, 0)
      << run_->result.error_output << screen_text(parse_snapshots(run_->screens).back());
  EXPECT_FALSE(fs::exists(home_->path() / "home" / "SYSTEM" / "TEMP.DAT"));
}

// The Save is told on the main menu's message row until the next key.
TEST_F(WholeHistory, TheMainMenuSaysTheChangesWereSaved) {
  const std::vector<Snapshot> snapshots = parse_snapshots(run_->screens);
  const std::string said = "Changes saved for Ann Lee.";
  // Rows are counted from 0 here, so rows[22] is screen row 23. The size check keeps the search
  // from indexing a snapshot with fewer rows.
  const auto told = std::find_if(snapshots.begin(), snapshots.end(), [&](const Snapshot& s) {
    return s.rows.size() >= 23 && s.rows[22].find(said) != std::string::npos;
  });
  ASSERT_NE(told, snapshots.end()) << screen_text(snapshots.back());
  EXPECT_NE(screen_text(*told).find("Main Menu"), std::string::npos) << screen_text(*told);
  // The search found the first snapshot with the message, and no later one may hold it, so it is
  // shown in exactly one snapshot.
  for (auto later = told + 1; later != snapshots.end(); ++later) {
    EXPECT_EQ(later->rows[22].find(said), std::string::npos) << screen_text(*later);
  }
}

// A refusal while a page is updated asks for a key on the page menu's row:
// the row is cleared for it, and the menu stands again after the key.
TEST_F(WholeHistory, ARefusalOverThePageMenuClearsItsRowFirst) {
  // The run below reopens LEE from the shared home, which makes sense only if the first run saved
  // the person.
  ASSERT_EQ(run_->result.status, 0);
  // The training page from the section list, Update, a letter in the year.
  const HeadlessRun refused = run_headless(*home_,
                                           "<Space>CS<Enter>C"
                                           "A"
                                           "A<Down><Down><Down><Down><Enter>"
                                           "Ux<Enter>k05<End>"
                                           "Q<Up><Enter>QQ");
  ASSERT_EQ(refused.result.status, 0) << refused.result.error_output;
  const std::vector<Snapshot> snapshots = parse_snapshots(refused.screens);
  const std::string prompt = std::string(26, ' ') + "Press any key to continue";
  // Looks for the refusal itself on screen row 23. The prompt for a key is then expected one row
  // higher, on the page menu's row.
  const auto asked = std::find_if(snapshots.begin(), snapshots.end(), [&](const Snapshot& s) {
    return s.rows.size() >= 23 && s.rows[22].find("Numeric") != std::string::npos;
  });
  ASSERT_NE(asked, snapshots.end()) << screen_text(snapshots.back());
  // Trailing blanks are cut off and the rest is compared whole, so any remnant of the menu beside
  // the prompt fails the test. On an all-blank row find_last_not_of gives npos, and npos + 1 wraps
  // to 0, which leaves an empty text that also differs from the prompt.
  EXPECT_EQ(asked->rows[21].substr(0, asked->rows[21].find_last_not_of(' ') + 1), prompt)
      << screen_text(*asked);
  // The snapshot after the key is looked at next, so there has to be one before the iterator is
  // dereferenced.
  ASSERT_NE(asked + 1, snapshots.end());
  EXPECT_NE((asked + 1)->rows[21].find("Forward Page"), std::string::npos)
      << screen_text(*(asked + 1));
}

// One record per group typed, in the order the pages were left; the index
// holds them sorted by key.
TEST_F(WholeHistory, TheHistoryFileHoldsEveryGroupTyped) {
  const auto big = [](int value) {
    return records::big_endian_sort_bytes(static_cast<std::uint16_t>(value));
  };
  // Filled in the order of the records in the file, since the position in this vector also gives
  // the record number that the index must hold.
  std::vector<HistoryRecord> expected;

  HistoryRecord school = record(50, records::part_one_unsorted_sort_bytes, 1);
  text(school, 15, 15, "Y");
  school.set_int16_at(16, stored_year(1986));
  school.set_int16_at(18, stored_date(1982, 9));
  school.set_int16_at(20, stored_date(1986, 6));
  text(school, 22, 48, "Central High");
  expected.push_back(school);

  // The key's sort value is made of the rank 3 and the year 1986, and both are also stored in the
  // record itself, the rank as text at 70 and the year at 17. A change to one place needs the same
  // change in the other.
  HistoryRecord college = record(51, records::ranked_skill_sort_value(3, stored_year(1986)), 1);
  college.set_int16_at(15, stored_year(1982));
  college.set_int16_at(17, stored_year(1986));
  text(college, 19, 45, "Prairie State University");
  text(college, 46, 65, "Accounting");
  text(college, 66, 69, "BS");
  text(college, 70, 70, "3");
  text(college, 71, 95, "Cum laude");
  college.set_int16_at(96, budgeting);
  expected.push_back(college);

  // Types 52, 54 and 56 share this layout: year at 15, text from 17 to 56, skill code at 57. The
  // year goes into the key as well as the field, and a skill of 0 means that none was typed.
  const auto yearly = [&](std::uint8_t type, int year, const std::string& what,
                          std::int16_t skill) {
    HistoryRecord entry = record(type, records::year_sort_value(stored_year(year), 0), 1);
    entry.set_int16_at(15, stored_year(year));
    text(entry, 17, 56, what);
    entry.set_int16_at(57, skill);
    return entry;
  };
  expected.push_back(yearly(52, 2005, "First aid course", typing));
  expected.push_back(yearly(54, 1986, "Dean's list", 0));
  expected.push_back(yearly(56, 2010, "Notary public", 0));

  // The three records of the present position share type 20 and this sort value, so the part
  // number alone (1, 2 or 5) tells their keys apart.
  const SortBytes present = records::month_year_sort_value(stored_date(2019, 3));
  HistoryRecord present_1 = record(20, present, 1);
  present_1.set_int16_at(15, stored_date(2019, 3));
  text(present_1, 17, 39, "Office manager");
  text(present_1, 40, 62, "Acme Supply");
  text(present_1, 63, 91, "12 Elm Street");
  text(present_1, 92, 114, "Springfield");
  text(present_1, 115, 116, "IL");
  text(present_1, 117, 125, "62701");
  HistoryRecord present_2 = record(20, present, 2);
  text(present_2, 15, 32, "Pat Smith");
  text(present_2, 33, 42, "2175550100");
  text(present_2, 43, 46, "12");
  text(present_2, 47, 53, "Y400313");
  text(present_2, 54, 110, "Ran the office");
  // A position's second page: the six skills, those not typed stored as 0.
  const auto skills_part = [&](std::uint8_t type, SortBytes sort,
                               std::vector<std::int16_t> skills) {
    // Codes lie two bytes apart from position 15. For {budgeting, typing} the resize to six gives
    // 1093 at 15, 1085 at 17 and 0 at 19, 21, 23 and 25. The vector is taken by value, so the
    // padding stays local.
    HistoryRecord part = record(type, sort, 5);
    skills.resize(6, 0);
    for (std::size_t k = 0; k < skills.size(); ++k)
      part.set_int16_at(15 + 2 * static_cast<int>(k), skills[k]);
    return part;
  };
  expected.insert(expected.end(),
                  {present_1, present_2, skills_part(20, present, {budgeting, typing})});

  HistoryRecord concurrent = record(30, records::month_year_sort_value(stored_date(2020, 1)), 1);
  concurrent.set_int16_at(15, stored_date(2020, 1));
  // The position has no end date, which is stored as 0. The start date at 15 also makes the sort
  // value.
  concurrent.set_int16_at(17, 0);
  text(concurrent, 19, 41, "Bookkeeper");
  text(concurrent, 42, 64, "Night School");
  concurrent.set_int16_at(65, teaching);
  concurrent.set_int16_at(67, 0);
  concurrent.set_int16_at(69, 0);
  expected.push_back(concurrent);

  const SortBytes past = records::month_year_sort_value(stored_date(2011, 6));
  HistoryRecord past_1 = record(40, past, 1);
  past_1.set_int16_at(15, stored_date(2011, 6));
  past_1.set_int16_at(17, stored_date(2019, 2));
  text(past_1, 19, 41, "Bookkeeper");
  text(past_1, 42, 64, "Baker & Co");
  // No part 2 is expected for this position, so its skills record, part 5, directly follows part
  // 1.
  expected.insert(expected.end(), {past_1, skills_part(40, past, {typing})});

  HistoryRecord additional = record(45, records::month_year_sort_value(stored_date(2005, 9)), 1);
  additional.set_int16_at(15, stored_date(2005, 9));
  additional.set_int16_at(17, stored_date(2011, 5));
  text(additional, 19, 41, "Clerk");
  text(additional, 42, 64, "City Hall");
  additional.set_int16_at(65, typing);
  text(additional, 67, 123, "Filed records");
  text(additional, 124, 126, "21N");
  expected.push_back(additional);

  // Unlike the yearly layout above, the skill code comes before the text here, at 17, and a second
  // text field from 59 to 98 follows the first.
  const auto listed = [&](std::uint8_t type, int year, const std::string& what,
                          const std::string& more, std::int16_t skill) {
    HistoryRecord entry = record(type, records::year_sort_value(stored_year(year), 0), 1);
    entry.set_int16_at(15, stored_year(year));
    entry.set_int16_at(17, skill);
    text(entry, 19, 58, what);
    text(entry, 59, 98, more);
    return entry;
  };
  expected.push_back(listed(70, 2015, "Saving on supplies", "Office Journal", budgeting));
  expected.push_back(listed(72, 2018, "Talk on filing", "", 0));
  expected.push_back(listed(74, 2012, "Chamber of Commerce", "", 0));

  // No key date: the sort value computed last, that of the sixth group of
  // the activities' empty last page (a blank year, the page's sixth).
  HistoryRecord reference = record(80, big(records::inversion_base - 5), 1);
  text(reference, 15, 45, "Pat Smith");
  text(reference, 46, 68, "Director");
  text(reference, 69, 91, "Acme Supply");
  text(reference, 92, 101, "2175550100");
  expected.push_back(reference);

  HistoryRecord note = record(90, records::creation_sort_value(0), 1);
  text(note, 15, 71, "An office manager's post in a growing firm.");
  expected.push_back(note);

  const std::string history = file("LEE.OMN");
  // The size is asserted before the loop, so a missing or surplus record is reported as such and
  // the offsets below stay within the file.
  ASSERT_EQ(history.size(), expected.size() * HistoryRecord::size);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto bytes = expected[i].bytes();
    EXPECT_EQ(history.substr(i * HistoryRecord::size, HistoryRecord::size),
              std::string(bytes.begin(), bytes.end()))
        << "record " << i + 1;
  }

  const std::string index = file("LEE.OKY");
  ASSERT_EQ(index.size(), expected.size() * records::IndexEntry::size);
  std::vector<std::pair<RecordKey, std::int16_t>> keys;
  // Record numbers count from 1 in file order: the school record, first in the file, is number 1
  // wherever its key sorts.
  for (std::size_t i = 0; i < expected.size(); ++i)
    keys.emplace_back(expected[i].key(), static_cast<std::int16_t>(i + 1));
  // Pairs compare by key first, so this gives the index order while each key keeps the number of
  // its record.
  std::sort(keys.begin(), keys.end());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const records::IndexEntry entry(keys[i].first, keys[i].second);
    const auto bytes = entry.bytes();
    EXPECT_EQ(index.substr(i * records::IndexEntry::size, records::IndexEntry::size),
              std::string(bytes.begin(), bytes.end()))
        << "index entry " << i + 1;
  }
}

TEST_F(WholeHistory, TheHeaderHoldsTheDemographicsAndTheSummaries) {
  const std::string header = file("LEE.DMO");
  ASSERT_EQ(header.size(), 1024u) << "the header and its extension";
  // Takes positions counted from 1, both ends included: at(11, 14) is the four characters from
  // offset 10.
  const auto at = [&](int first, int last) {
    return header.substr(static_cast<std::size_t>(first - 1),
                         static_cast<std::size_t>(last - first + 1));
  };
  // Stores the low byte first, as the header does: budgeting, 1093 or 0x0445, becomes the bytes 45
  // 04.
  const auto int16 = [](std::int16_t v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
  };
  const std::string nul2(2, '\0');
  EXPECT_EQ(at(11, 14), std::string("\x0A\xFF\xFF\x01", 4));
  EXPECT_EQ(at(15, 45), "Ann Lee" + std::string(24, ' '));
  EXPECT_EQ(at(55, 61), "F041768") << "sex and birth date, as typed";
  EXPECT_EQ(at(71, 99), "418 Oak Street" + std::string(15, ' '));
  EXPECT_EQ(at(123, 157),
            "IL6233433172175550143217555019031"
            "20");
  EXPECT_EQ(at(158, 199), "ann.lee@example.com" + std::string(23, ' '));
  EXPECT_EQ(at(513, 1024), "linkedin.com/in/annlee" + std::string(490, ' '))
      << "the web address in the header's extension, the rest of it spaces";

  EXPECT_EQ(at(200, 201), int16(stored_date(2019, 3))) << "the present position's start";
  // The present position: no end date, so no duration and no "to" date.
  EXPECT_EQ(at(202, 223), "  " + int16(budgeting) + int16(typing) + std::string(8, '\0') + "13N" +
                              std::string(1, '\0') + int16(stored_date(2019, 3)) + nul2);
  // The first past position: 2011-06 to 2019-02 is 92 months; no part 2.
  EXPECT_EQ(at(224, 245), int16(92) + int16(typing) + std::string(10, '\0') + nul2 + "N" +
                              std::string(1, '\0') + int16(stored_date(2011, 6)) +
                              int16(stored_date(2019, 2)));
  // The past position above takes 22 bytes, 224 to 245. These 110 bytes are five more blocks of
  // that size, all zero because one past position was typed.
  EXPECT_EQ(at(246, 355), std::string(110, '\0'));
  // The concurrent position without an end: a blank duration, its skills.
  EXPECT_EQ(at(356, 363), "  " + int16(teaching) + nul2 + nul2);
  EXPECT_EQ(at(388, 394), int16(stored_date(2005, 9)) + int16(typing) + "21N");
  EXPECT_EQ(at(409, 410), int16(stored_date(2011, 5)));
  // Budgeting used by a school (1) and a publication (16), typing by training (2).
  EXPECT_EQ(at(420, 425), "\x11" + int16(budgeting) + "\x02" + int16(typing));
  // An entry is three bytes, a byte of added-up uses (1 + 16 = 0x11 for budgeting) and a skill
  // code, so these 84 bytes are 28 unused entries. Teaching, typed just for the concurrent
  // position, has no entry in this table.
  EXPECT_EQ(at(426, 509), std::string(84, '\0'));
}

// The next run shows what was saved: the training page from the section
// list, printed on the printer's spool file.
TEST_F(WholeHistory, AReopenedHistoryShowsAndPrintsWhatWasSaved) {
  ASSERT_EQ(run_->result.status, 0);
  const fs::path spool = home_->path() / "home" / "PRINTER.TXT";
  // The spool file is deleted first, so that the text found in it below was printed by this run.
  // Removing a file that does not exist is no error.
  fs::remove(spool);
  // Title, Continue, LEE, the catalogs; Add/Update, the list's fifth item,
  // Print (ready the printer, the Exit prompt, the sheet), then out.
  const HeadlessRun reopened = run_headless(*home_,
                                            "<Space>CS<Enter>C"
                                            "A"
                                            "A<Down><Down><Down><Down><Enter>"
                                            "Pkkk"
                                            "Q<Up><Enter>QQ");
  ASSERT_EQ(reopened.result.status, 0) << reopened.result.error_output;
  bool shown = false;
  for (const Snapshot& snapshot : parse_snapshots(reopened.screens)) {
    if (screen_text(snapshot).find("First aid course") != std::string::npos) shown = true;
  }
  EXPECT_TRUE(shown);
  // After the page was printed the prompt row said where it went, until
  // the next key.
  const std::vector<Snapshot> snapshots = parse_snapshots(reopened.screens);
  const std::string where = "Printed to PRINTER.TXT in " + spool.parent_path().string();
  // The message is looked for on screen row 24, after one blank. Just its first 59 characters are
  // compared, because the scratch directory's path can make it longer; substr returns a shorter
  // text whole.
  const auto told = std::find_if(snapshots.begin(), snapshots.end(), [&](const Snapshot& s) {
    return s.rows.size() >= 24 && s.rows[23].starts_with(" " + where.substr(0, 59));
  });
  ASSERT_NE(told, snapshots.end()) << screen_text(snapshots.back());
  ASSERT_NE(told + 1, snapshots.end());
  EXPECT_EQ((told + 1)->rows[23].find("Printed to"), std::string::npos) << screen_text(*(told + 1));
  const std::string printed = read_file(spool);
  EXPECT_NE(printed.find(" Data Entry "), std::string::npos) << printed;
  // The year 2005 is printed with two digits. The skill, saved as the code 1085, has to come out
  // by its name, which the next check looks for.
  EXPECT_NE(printed.find("  05    First aid course"), std::string::npos) << printed;
  EXPECT_NE(printed.find("TYPING"), std::string::npos) << printed;
}

// Duties typed as one sentence over the three lines they take: every line
// holds whole words, in the saved record and in the composed résumé.
TEST(WrappedDuties, EveryLineHoldsWholeWordsSavedAndComposed) {
  const std::string sentence =
      "Ran the billing office of fourteen hospitals, chose and installed new billing "
      "software, trained twelve clerks in its use and renegotiated every vendor contract.";
  // Each duties line has room for 57 characters. The first takes 55 and "installed" would not fit
  // after it; the second takes 56, so "its" moves to the third.
  const std::vector<std::string> lines = {
      "Ran the billing office of fourteen hospitals, chose and",
      "installed new billing software, trained twelve clerks in",
      "its use and renegotiated every vendor contract."};
  // Uses a home of its own, because the history typed here differs from the one the fixture's
  // tests share.
  ScratchDirectory home;
  TypedHistory history;
  history.present_duties = sentence;
  const HeadlessRun typed = run_headless(home, whole_history_keys(history));
  ASSERT_EQ(typed.result.status, 0) << typed.result.error_output;

  // The first line ends the first duties record; the other two fill the next.
  const auto field = [](const std::string& text) {
    // Pads a line to its stored width of 57. The text must not be longer, since the subtraction is
    // unsigned and would wrap round.
    return text + std::string(57 - text.size(), ' ');
  };
  const std::string stored = read_file(home.path() / "home" / "A" / "LEE.OMN");
  EXPECT_NE(stored.find(field(lines[0])), std::string::npos);
  // Lines two and three are searched for as one run of 114 characters, which shows that they lie
  // next to each other in the same record.
  EXPECT_NE(stored.find(field(lines[1]) + field(lines[2])), std::string::npos);

  // Title, Continue, LEE, the catalogs; the standard résumé exported as LEE.RES.
  const HeadlessRun composed = run_headless(home,
                                            "<Space>CS<Enter>C"
                                            "PSUYC"
                                            "QYlee<Enter><Space>"
                                            "QQ");
  ASSERT_EQ(composed.result.status, 0) << composed.result.error_output;
  const std::string resume = read_file(home.path() / "home" / "A" / "LEE.RES");
  for (const std::string& line : lines) {
    // The newline and 15 blanks pin the start of the line, and the blank after it shows that the
    // line ends at the expected word. A résumé that wrapped the duties anew would not match.
    EXPECT_NE(resume.find("\n" + std::string(15, ' ') + line + ' '), std::string::npos)
        << line << "\n"
        << resume;
  }
}

}  // namespace
}  // namespace vocato::testing
