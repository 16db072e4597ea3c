// CVENTRY from the main menu's hand-over to its hand-back: the screens a
// user goes through and the bytes of the person's files afterwards.
#include "entry/cventry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "common/test_support/screen_text.h"
#include "entry/test_support/entry_scenario.h"
#include "history/page_order.h"
#include "platform/fault_injector.h"
#include "records/dates.h"
#include "records/sort_value.h"

namespace vocato::entry {
namespace {

namespace fs = std::filesystem;
using records::HistoryRecord;
using records::RecordKey;
using testing::menu_item;
using vocato::testing::screen_dump;
using vocato::testing::text_at;

// Section list items: one section alone, and leaving the list (Up from the
// first item wraps to the last).
std::string section_item(int item) {
  return menu_item(item);
}
const std::string leave_list = "<Up><Enter>";

// One F for each page, so forward(3) is "FFF". The count must not be negative, because the cast
// would turn it into a huge length.
std::string forward(int pages) {
  return std::string(static_cast<std::size_t>(pages), 'F');
}

// Both ends are included: 22 to 48 gives 27 characters, with the trailing blanks of the field, so
// expected texts have to be padded to the full width.
std::string text_of(const HistoryRecord& record, int first, int last) {
  return record.text(records::bytes_at(first, last));
}

// A position's records: part 1 with its dates (the present position has no
// "to" date), title and employer, part 2 with its employment type,
// supervision and first duties line, the duties parts 3 and 4 and part 5
// with its first skill.
std::vector<HistoryRecord> position(const testing::EntryScenario& s, std::uint8_t type,
                                    std::int16_t from, std::int16_t to, const std::string& title) {
  // Subtracting turns the order round: a later start gets a smaller sort value, so the newest
  // position comes first within its type. March 2019 is stored as 11903 and sorts as 8096.
  const auto sort = static_cast<std::int16_t>(19999 - from);
  // Only type 40 holds a "to" date. Its two bytes push the title from 17 to 19 and the employer
  // from 40 to 42, while both fields stay 23 characters wide. For other types the argument `to` is
  // ignored.
  const bool past = type == 40;
  HistoryRecord first = s.record(type, sort, 1);
  first.set_int16_at(15, from);
  if (past) first.set_int16_at(17, to);
  first.set_text(records::bytes_at(past ? 19 : 17, past ? 41 : 39), title);
  first.set_text(records::bytes_at(past ? 42 : 40, past ? 64 : 62), "Acme");
  HistoryRecord second = s.record(type, sort, 2);
  second.set_text(records::bytes_at(52, 53), "13");
  second.set_text(records::bytes_at(54, 110), "Ran the " + title + " desk");
  HistoryRecord third = s.record(type, sort, 3);
  third.set_text(records::bytes_at(15, 71), "Kept the books");
  HistoryRecord fourth = s.record(type, sort, 4);
  fourth.set_text(records::bytes_at(15, 71), "Trained two clerks");
  HistoryRecord fifth = s.record(type, sort, 5);
  // A skill is filed by its code; the tests expect 1001 to be shown as PUBLIC SPEAKING.
  fifth.set_int16_at(15, 1001);
  return {first, second, third, fourth, fifth};
}

// Two training courses filed, the older first: CPR in 1998 and First aid
// in 2005.
struct TwoCourses {
  HistoryRecord older;
  HistoryRecord newer;
};
// Record 1 is the older course and record 2 the newer, while the index lists them the other way
// round: 1998 is stored as 9800 and sorts as 10199, 2005 is stored as 10500 and sorts as 9499.
// Tests that compare places in the file with places in the index depend on this difference.
TwoCourses store_two_courses(const testing::EntryScenario& s) {
  const auto course = [&](int year, const char* name) {
    const std::int16_t stored = records::stored_year(year);
    HistoryRecord record = s.record(52, static_cast<std::int16_t>(19999 - stored), 1);
    record.set_int16_at(15, stored);
    record.set_text(records::bytes_at(17, 56), name);
    return record;
  };
  TwoCourses courses{course(1998, "CPR"), course(2005, "First aid")};
  s.store_history({courses.older, courses.newer});
  return courses;
}

// gtest builds a new fixture for each test, so every test starts with its own scenario and files.
class CventryTest : public ::testing::Test {
 protected:
  testing::EntryScenario s;
};

TEST_F(CventryTest, AnEmptyFormsFileSendsTheUserBackAndIsRemoved) {
  vocato::testing::write_file(s.on_system("CVFORMS.SCN"), "");
  // One key is enough: it answers the wait under the message, after which the program deletes the
  // file and hands over to the hub.
  s.run("k");
  EXPECT_TRUE(s.handed_back());
  // front() on an empty list is undefined, so the test has to stop here if no wait for a key was
  // recorded.
  ASSERT_FALSE(s.screens().empty());
  const std::string& screen = s.screens().front();
  EXPECT_NE(screen.find("This is not a complete Vocato! system disk. Please"), std::string::npos)
      << screen;
  // The program puts this row together from three prints, the middle one emphasised, so the check
  // also covers the blanks between them and that no line end falls in between.
  EXPECT_NE(screen.find("copy  ->CVFORMS.SCN<-  onto the disk with FORMKIT.EXE"),
            std::string::npos);
  EXPECT_NE(screen.find("Returning you to the Main Menu."), std::string::npos);
  EXPECT_FALSE(fs::exists(s.on_system("CVFORMS.SCN")));
}

TEST_F(CventryTest, ANewPersonSeesOnlyAddAndQuit) {
  // The keys end without a Q, so the run stops while the menu is still up and its last screen can
  // be examined.
  s.run("E<Down><Enter>");
  const std::string& last = s.screens().back();
  EXPECT_NE(last.find("More information is needed before this option is available."),
            std::string::npos)
      << last;
  EXPECT_EQ(text_at(s.machine.screen, 11, 22, 47), " End the Present Position ");
  EXPECT_EQ(vocato::testing::colours_at(s.machine.screen, 11, 23), "0/4") << "unavailable";
}

// A new person's first Add/Update runs every form in turn, each page with
// its menu first; what was typed is saved, and the journal is gone.
TEST_F(CventryTest, ANewPersonTypedInAndSaved) {
  // On each page U starts typing, End finishes it and F goes to the next page. A full field moves
  // on by itself, so Y, 86, 0982 and 0686 need no Enter between them. The typed lines already hold
  // six page turns (one each for 1, 2 and 4, three for 3), which leaves 45 - 6 = 39 before the
  // list appears, where S saves and Q quits.
  const std::string keys =
      "A"
      "U12 Main Street<Enter>Springfield<End>F"   // 1
      "UY8609820686Central High<End>F"            // 2
      "FFF"                                       // 3
      "U05First aid course<Enter>typing<End>F" +  // 4
      forward(45 - 6) +
      leave_list + "S" + "Q";
  const auto outcome = s.run(keys);
  ASSERT_TRUE(s.handed_back()) << s.screens().back();
  EXPECT_FALSE(outcome.keys_ran_out);
  EXPECT_FALSE(fs::exists(s.on_system("TEMP.DAT")));

  const auto history = s.history();
  // Only the school and the training page leave a record in the history; pages passed with F add
  // none, and the address goes into the header file, checked further down.
  ASSERT_EQ(history.size(), 2u);
  const HistoryRecord& school = history[0];
  EXPECT_EQ(school.key(), RecordKey(s.person(), 50, {0, 0}, 1));
  EXPECT_EQ(text_of(school, 15, 15), "Y");
  EXPECT_EQ(school.int16_at(16), 8600) << "86 is 1986";
  // The dates are typed month first and stored year first: 0982 becomes 8209 and 0686 becomes
  // 8606.
  EXPECT_EQ(school.int16_at(18), 8209);
  EXPECT_EQ(school.int16_at(20), 8606);
  EXPECT_EQ(text_of(school, 22, 48), "Central High" + std::string(15, ' '));

  const HistoryRecord& training = history[1];
  const std::int16_t year_2005 = records::stored_year(2005);
  EXPECT_EQ(training.key(), RecordKey(s.person(), 52, records::year_sort_value(year_2005, 0), 1));
  EXPECT_EQ(training.int16_at(15), year_2005) << "05 is 2005";
  EXPECT_EQ(text_of(training, 17, 56), "First aid course" + std::string(24, ' '));
  // The skill was typed by name in small letters and is filed as its code.
  EXPECT_EQ(training.int16_at(57), 1003) << "TYPING";

  const auto index = s.index();
  ASSERT_EQ(index.size(), 2u);
  // An index entry pairs a record's key with its place in the history file, counted from 1.
  EXPECT_EQ(index[0], std::make_pair(school.key(), 1));
  EXPECT_EQ(index[1], std::make_pair(training.key(), 2));

  const std::string header = s.bytes_of(s.on_a("LEE.DMO"));
  ASSERT_EQ(header.size(), 1024u) << "the header and its extension";
  EXPECT_EQ(header.substr(512), std::string(512, ' ')) << "an extension left blank";
  EXPECT_EQ(header.substr(10, 4), std::string("\x0A\xFF\xFF\x01", 4));
  EXPECT_EQ(header.substr(70, 29), "12 Main Street" + std::string(15, ' '));
  EXPECT_EQ(header.substr(99, 23), "Springfield" + std::string(12, ' '));
  EXPECT_EQ(header.substr(198, 1), " ") << "a NUL of the new header is saved as a space";
  // The last two bytes are TYPING's code with the low byte first: EB 03 is 3 * 256 + 235 = 1003.
  // The length is passed explicitly, as it is for the other binary strings here.
  EXPECT_EQ(header.substr(419, 3), std::string("\x02\xEB\x03", 3)) << "TYPING used by type 52";
}

TEST_F(CventryTest, BackOnTheFirstFormAfterTheDemographicsGoesBackToThem) {
  // A opens the demographics, F goes to the first form and B comes back. The keys then run out,
  // which leaves that page on the screen for the check.
  s.run("AFB");
  EXPECT_EQ(text_at(s.machine.screen, 1, 1, 14), " DEMOGRAPHICS ") << screen_dump(s.machine.screen);
}

TEST_F(CventryTest, LeavingTheListWithoutChangesOffersNoSave) {
  // 9499 is 19999 - 10500, the sort value that belongs to the year 2005 set on the next line.
  HistoryRecord training = s.record(52, 9499, 1);
  training.set_int16_at(15, records::stored_year(2005));
  s.store_history({training});
  const std::string history = s.bytes_of(s.on_a("LEE.OMN"));
  // The pages are only turned with F and nothing is typed, so there is no change to save and Q
  // leaves the program directly after the list.
  s.run("A" + section_item(5) + "FFF" + leave_list + "Q");
  ASSERT_TRUE(s.handed_back());
  EXPECT_FALSE(s.showed("Save/Abort Menu"));
  EXPECT_FALSE(fs::exists(s.on_system("TEMP.DAT")));
  EXPECT_EQ(s.bytes_of(s.on_a("LEE.OMN")), history);
}

// Two training entries: one changed, the other cleared field by field.
TEST_F(CventryTest, AChangedEntryIsReplacedAndAClearedOneDeleted) {
  const auto [older, newer] = store_two_courses(s);

  // An entry has three fields: year, name and skill. The newer course is shown first, so the first
  // Enter passes its year, the new name is typed over the old one, and two more Enters pass the
  // name and the skill. That leads to the year of CPR, where Del with Y clears the field; its name
  // is cleared the same way.
  s.run("A" + section_item(5) + "U<Enter>First aid instructor<Enter><Enter>" +
        "<Del>Y<Enter><Del>Y<End>" + "Q" + leave_list + "S" + "Q");
  ASSERT_TRUE(s.handed_back()) << s.screens().back();
  const auto history = s.history();
  // A deleted record keeps its place in the file, so there are still two and CPR, filed first, is
  // still history[0].
  ASSERT_EQ(history.size(), 2u);
  EXPECT_TRUE(history[0].is_deleted()) << "CPR";
  EXPECT_EQ(text_of(history[0], 17, 19), "CPR") << "a deleted record keeps its content";
  EXPECT_EQ(text_of(history[1], 17, 36), "First aid instructor");
  EXPECT_EQ(history[1].key(), newer.key());
  const auto index = s.index();
  ASSERT_EQ(index.size(), 2u);
  EXPECT_EQ(index[0].first, newer.key());
  // The entry of a deleted record stays in the index too, but under type 99, which puts it behind
  // the live ones.
  EXPECT_EQ(index[1].first.record_type(), 99);
}

TEST_F(CventryTest, F1OnAFormShowsTheSamplePerson) {
  // A new person's Add/Update starts on the demographics.
  s.run("A<F1>k");
  // The k answers the help screen and the page then waits again, so the help is the last screen
  // but one. Without this check a shorter list would make the unsigned subtraction wrap round.
  ASSERT_GE(s.screens().size(), 2u);
  const std::string& help = s.screens()[s.screens().size() - 2];
  EXPECT_NE(help.find("Lee B. Example"), std::string::npos) << help;
  EXPECT_NE(help.find("Press any key to return to Ann Lee  data entry."), std::string::npos);
  EXPECT_EQ(text_at(s.machine.screen, 1, 44, 50), "Ann Lee");
  // The sample person's values must be gone from the form once the help is closed; this new person
  // has typed nothing, so the field is blank.
  EXPECT_EQ(text_at(s.machine.screen, 3, 20, 40), std::string(21, ' ')) << "the page's own values";
}

TEST_F(CventryTest, APrintedPageGoesToThePrinterWithItsValues) {
  HistoryRecord training = s.record(52, static_cast<std::int16_t>(19999 - 10500), 1);
  training.set_int16_at(15, records::stored_year(2005));
  training.set_text(records::bytes_at(17, 56), "First aid");
  // Filed as a number, but expected on paper by its name, PUBLIC SPEAKING.
  training.set_int16_at(57, 1001);
  s.store_history({training});
  // The first page printed alone: ready the printer, the Exit prompt, the
  // pause before the page on single sheets.
  s.run("A" + section_item(5) + "Pkkk" + "Q" + leave_list + "Q");
  ASSERT_TRUE(s.handed_back());
  const std::string printed = s.machine.printed();
  EXPECT_NE(printed.find(" Data Entry "), std::string::npos) << printed;
  EXPECT_NE(printed.find("  05    First aid"), std::string::npos) << printed;
  EXPECT_NE(printed.find("PUBLIC SPEAKING"), std::string::npos) << printed;
}

// Printing everything prints the demographics and every page with entries,
// on single sheets with the Exit prompt and a pause before each.
TEST_F(CventryTest, PrintingEverythingPrintsThePagesWithEntries) {
  HistoryRecord training = s.record(52, static_cast<std::int16_t>(19999 - 10500), 1);
  training.set_int16_at(15, records::stored_year(2005));
  training.set_text(records::bytes_at(17, 56), "First aid");
  std::vector<HistoryRecord> records = {training};
  // A present position fills two pages, so with the demographics and the training page four pages
  // are due. Its "to" argument is unused and passed as 0.
  const auto present = position(s, 20, records::stored_date(2019, 3), 0, "Manager");
  records.insert(records.end(), present.begin(), present.end());
  s.store_history(records);
  // Are you sure, ready the printer, then the Exit prompt and the sheet for
  // each of the four pages.
  s.run("Pkk" + std::string(8, 'k') + "Q");
  ASSERT_TRUE(s.handed_back()) << s.screens().back();
  EXPECT_TRUE(s.showed("Are you sure?"));
  const std::string printed = s.machine.printed();
  // The heading " Data Entry " is expected once on each printed page, so counting it counts the
  // pages. Each search starts one character after the last hit, so no hit is found twice.
  std::size_t headers = 0;
  for (std::size_t at = printed.find(" Data Entry "); at != std::string::npos;
       at = printed.find(" Data Entry ", at + 1))
    ++headers;
  EXPECT_EQ(headers, 4u) << printed;
  for (const char* text : {"DEMOGRAPHICS", "OTHER TRAINING", "PRESENT POSITION, PAGE 1 OF 2",
                           "PRESENT POSITION, PAGE 2 OF 2", "Page  4"}) {
    EXPECT_NE(printed.find(text), std::string::npos) << text;
  }
  EXPECT_EQ(printed.find("CONCURRENT"), std::string::npos) << "no entries, not printed";
}

// The menu choice that ends the present position, followed by the end date typed month first: 1126
// is November 2026. What comes after these keys depends on whether the position has room among the
// past ones, so each test adds its own answers.
const std::string end_in_november_26 =
    "E"
    "E1126"
    "C";

TEST_F(CventryTest, EndingThePresentPositionMakesItTheNewestPastOne) {
  const std::int16_t from = records::stored_date(2019, 3);
  s.store_history(position(s, 20, from, 0, "Manager"));
  // The k answers the message of success, and Q then leaves the main menu of data entry.
  s.run(end_in_november_26 + "k" + "Q");
  ASSERT_TRUE(s.handed_back()) << s.screens().back();
  EXPECT_TRUE(s.showed("Ending Present Position Completed Successfully..."));
  EXPECT_FALSE(fs::exists(s.on_system("TEMP.DAT")));

  const auto history = s.history();
  // Nothing is rewritten in place: the five parts of type 20 are marked deleted and five parts of
  // type 40 are added behind them, which makes ten.
  ASSERT_EQ(history.size(), 10u) << "five new records after the five deleted";
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(history[static_cast<std::size_t>(k)].is_deleted()) << k;
  const HistoryRecord& first = history[5];
  const std::int16_t to = records::stored_date(2026, 11);
  // The sort value still comes from the start date, not from the end date just typed.
  EXPECT_EQ(first.key(), RecordKey(s.person(), 40, records::month_year_sort_value(from), 1));
  EXPECT_EQ(first.int16_at(15), from);
  EXPECT_EQ(first.int16_at(17), to) << "the end date typed, by the clock's century";
  // The title has moved from 17 to 19 and the employer from 40 to 42, because the past layout has
  // the "to" date in between.
  EXPECT_EQ(text_of(first, 19, 25), "Manager");
  EXPECT_EQ(text_of(first, 42, 45), "Acme");
  EXPECT_EQ(text_of(history[6], 52, 61), "13Ran the ") << "part 2 kept its fields";
  EXPECT_EQ(history[9].key().part_number(), 5);
  EXPECT_EQ(history[9].int16_at(15), 1001);

  const std::string header = s.bytes_of(s.on_a("LEE.DMO"));
  EXPECT_EQ(header.substr(199, 2), std::string(2, '\0')) << "no present position";
  const std::string slot = header.substr(223, 22);  // the first past position
  // Seven years and eight months, 7 * 12 + 8 = 92. The cast to unsigned char keeps a count above
  // 127 from reading as negative where char is signed.
  EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(slot[0])), 92)
      << "months 2019-03 to 2026-11";
  EXPECT_EQ(slot[16], 'N');
}

TEST_F(CventryTest, APresentPositionIsNeededToEndIt) {
  // The training record means the person is not new, so the choice can be made and is refused for
  // the missing position, not for a lack of any information as with a new person.
  s.store_history({s.record(52, 9499, 1)});
  s.run("E");
  EXPECT_TRUE(s.showed("Present Position record does not exist..."));
}

// Six past positions and three additional ones: the sixth would have no
// page, so it is folded into the additional ones, the last of which goes.
class FoldTest : public CventryTest {
 protected:
  void SetUp() override {
    std::vector<HistoryRecord> records =
        position(s, 20, records::stored_date(2019, 3), 0, "Manager");
    // Job k runs from January of 2019 - 2k to December of the next year: Job 1 covers 2017 and
    // 2018, Job 6 covers 2007 and 2008. The spans do not overlap, and Job 6 is the oldest, so it
    // is the one left without a page when the present position joins the past ones.
    for (int k = 1; k <= 6; ++k) {
      const auto past =
          position(s, 40, records::stored_date(2019 - 2 * k, 1),
                   records::stored_date(2019 - 2 * k + 1, 12), "Job " + std::to_string(k));
      records.insert(records.end(), past.begin(), past.end());
    }
    // These start in June of 1999, 1998 and 1997, which makes Extra 3 the oldest and the one to be
    // dropped. An additional position is a single record, not five parts.
    for (int k = 1; k <= 3; ++k) {
      const std::int16_t from = records::stored_date(2000 - k, 6);
      HistoryRecord additional = s.record(45, static_cast<std::int16_t>(19999 - from), 1);
      additional.set_int16_at(15, from);
      additional.set_text(records::bytes_at(19, 41), "Extra " + std::to_string(k));
      records.push_back(additional);
    }
    s.store_history(records);
    // Taken after the files are written and before any run. files() must list the same three files
    // in the same order, or comparing the two would mean nothing.
    before_ = {s.bytes_of(s.on_a("LEE.OMN")), s.bytes_of(s.on_a("LEE.OKY")),
               s.bytes_of(s.on_a("LEE.DMO"))};
  }
  std::vector<std::string> files() const {
    return {s.bytes_of(s.on_a("LEE.OMN")), s.bytes_of(s.on_a("LEE.OKY")),
            s.bytes_of(s.on_a("LEE.DMO"))};
  }

  std::vector<std::string> before_;
};

TEST_F(FoldTest, AbortingLeavesEveryFileAsItWas) {
  // The question is whether to abort, so Y gives up and leaves the files alone, while N, in the
  // next test, goes on.
  s.run(end_in_november_26 + "Y" + "Q");
  ASSERT_TRUE(s.handed_back());
  EXPECT_TRUE(s.showed("**** Warning ****"));
  EXPECT_TRUE(s.showed("Would you like to ABORT this process? [Y/N]"));
  EXPECT_EQ(files(), before_);
  EXPECT_FALSE(fs::exists(s.on_system("TEMP.DAT")));
}

TEST_F(FoldTest, GoingOnDropsTheLastAdditionalPositionForTheSixth) {
  s.run(end_in_november_26 + "N" + "k" + "Q");
  ASSERT_TRUE(s.handed_back()) << s.screens().back();
  EXPECT_TRUE(s.showed("Ending Present Position Completed Successfully..."));
  int live_past = 0;
  std::vector<std::string> additional;
  for (const HistoryRecord& record : s.history()) {
    // Part 1 alone is counted, because a position has five records. The six past positions gain
    // the ended one and lose Job 6, which makes six again.
    if (record.record_type() == 40 && record.key().part_number() == 1) ++live_past;
    if (record.record_type() == 45) additional.push_back(text_of(record, 19, 25));
  }
  EXPECT_EQ(live_past, 6) << "the present one in, the sixth out";
  // In the order of the file. Extra 3 is gone and Job 6 comes last, although its dates are later
  // than those of the other two. Its text is padded to the seven characters read.
  EXPECT_EQ(additional, (std::vector<std::string>{"Extra 1", "Extra 2", "Job 6  "}));
  for (const HistoryRecord& record : s.history()) {
    // The loop checks nothing if no record matches; the comparison above is what shows that Job 6
    // is there.
    if (record.record_type() != 45 || text_of(record, 19, 23) != "Job 6") continue;
    EXPECT_EQ(record.int16_at(15), records::stored_date(2007, 1));
    EXPECT_EQ(record.int16_at(17), records::stored_date(2008, 12));
    // The five parts are folded into one record: the skill comes from part 5, and the duties line
    // and the codes 13 come from part 2.
    EXPECT_EQ(record.int16_at(65), 1001) << "its first primary skill";
    EXPECT_EQ(text_of(record, 67, 80), "Ran the Job 6 ") << "its first duties line";
    EXPECT_EQ(text_of(record, 124, 126), "13N") << "employment type, supervision, no training";
  }
}

// Section 7 alone shows both pages of the present position and goes back
// to the list after the second.
TEST_F(CventryTest, ThePresentPositionAloneShowsItsTwoPages) {
  s.store_history(position(s, 20, records::stored_date(2019, 3), 0, "Manager"));
  s.run("A" + section_item(8) + "F");
  EXPECT_NE(s.screens().back().find("PRESENT POSITION, PAGE 2 OF 2"), std::string::npos)
      << s.screens().back();
  EXPECT_NE(s.screens().back().find("PUBLIC SPEAKING"), std::string::npos);
  // A second run of the same scenario on the same files, since the first one ended on page 2 when
  // its keys ran out.
  s.run("A" + section_item(8) + "FF");
  EXPECT_NE(s.screens().back().find("Personal History Sections List"), std::string::npos)
      << s.screens().back();
}

// A Save that meets a full disk says which file and why, keeps the files as
// they were and the journal, and the Save chosen again goes through.
TEST(CventryFailedSave, IsOfferedAgainWithNothingLost) {
  // Files one course, arranges for a write to the history to fail, and returns the keys up to and
  // including the first Save. Both scenarios below begin this way, so they differ only in what
  // follows that Save.
  const auto prepare = [](testing::EntryScenario& s) {
    HistoryRecord training = s.record(52, static_cast<std::int16_t>(19999 - 10500), 1);
    training.set_int16_at(15, records::stored_year(2005));
    training.set_text(records::bytes_at(17, 56), "First aid");
    s.store_history({training});
    s.machine.faults.fail(platform::Operation::write, "LEE.OMN", 61);
    // Enter passes the year, Del with Y clears the old name and CPR is typed in its place.
    return "A" + section_item(5) + "U<Enter><Del>YCPR<End>" + "Q" + leave_list + "S";
  };
  {
    // Here the keys end with the failed Save, so the files and the journal can be examined before
    // anything else happens.
    testing::EntryScenario s;
    const std::string keys = prepare(s);
    const std::string history = s.bytes_of(s.on_a("LEE.OMN"));
    s.run(keys);
    EXPECT_TRUE(s.showed("The changes were not saved: A:LEE.OMN: the disk is full."))
        << s.screens().back();
    EXPECT_NE(s.screens().back().find("Save/Abort Menu"), std::string::npos);
    EXPECT_EQ(s.bytes_of(s.on_a("LEE.OMN")), history);
    EXPECT_TRUE(fs::exists(s.on_system("TEMP.DAT")));
  }
  // A new scenario with the same failure, in which S is pressed a second time.
  testing::EntryScenario s;
  s.run(prepare(s) + "S" + "Q");
  ASSERT_TRUE(s.handed_back());
  ASSERT_EQ(s.history().size(), 1u);
  // "First aid" has nine characters, as many as are read here, so the blanks show that nothing of
  // the old name is left behind CPR.
  EXPECT_EQ(text_of(s.history()[0], 17, 25), "CPR      ");
  EXPECT_FALSE(fs::exists(s.on_system("TEMP.DAT")));
}

// Only the demographics changed: Save is still offered and rewrites the
// header with the typed fields.
TEST_F(CventryTest, DemographicsChangedAloneAreSaved) {
  // With a history on file Add/Update opens the sections list, from which the demographics can be
  // chosen alone; a new person would be led through every form.
  s.store_history({s.record(52, 9499, 1)});
  s.run("A" + section_item(2) + "U9 Pine Road<End>Q" + leave_list + "S" + "Q");
  ASSERT_TRUE(s.handed_back());
  EXPECT_TRUE(s.showed("Save/Abort Menu"));
  // The address lies at offset 70 of the header file, the same place that the new person's test
  // checks.
  EXPECT_EQ(s.bytes_of(s.on_a("LEE.DMO")).substr(70, 11), "9 Pine Road");
}

// A history file cut in a record, and so an index entry that leads past
// it: data entry says so, shows what it can and goes on.
TEST_F(CventryTest, DamagedFilesAreReportedAndWhatCanBeReadIsShown) {
  HistoryRecord training = s.record(52, static_cast<std::int16_t>(19999 - 10500), 1);
  training.set_int16_at(15, records::stored_year(2005));
  training.set_text(records::bytes_at(17, 56), "First aid");
  HistoryRecord lost = s.record(52, static_cast<std::int16_t>(19999 - 9800), 1);
  s.store_history({training, lost});
  std::string history = s.bytes_of(s.on_a("LEE.OMN"));
  // A history record has 128 bytes, so the first one stays whole and 50 bytes are left of the
  // second, while the index still has an entry for record 2.
  vocato::testing::write_file(s.on_a("LEE.OMN"), history.substr(0, 128 + 50));
  s.run(
      "k"
      "k"
      "A" +
      section_item(5) + "kQ" + leave_list + "Q");
  ASSERT_TRUE(s.handed_back()) << s.screens().back();
  // The first two keys of the run answer this message and the next one, before the menu takes the
  // A.
  EXPECT_TRUE(s.showed("A:LEE.OMN is damaged: what can be read of it is shown."));
  EXPECT_TRUE(s.showed("A:LEE.OKY was damaged and has been rebuilt from A:LEE.OMN."));
  EXPECT_TRUE(s.showed("First aid"));
}

// How many of the waits for a key showed `text`.
long waits_showing(const testing::EntryScenario& s, const std::string& text) {
  // Screens are counted, not messages: a text that stays up through two waits counts twice.
  return std::count_if(s.screens().begin(), s.screens().end(), [&](const std::string& screen) {
    return screen.find(text) != std::string::npos;
  });
}

// Two training courses on file and their index damaged: data entry says so
// once, shows both, and a course added after them is saved beside them.
TEST(CventryDamagedIndex, IsRebuiltFromTheHistoryAndNothingIsOverwritten) {
  const auto write_index = [](testing::EntryScenario& s, const std::string& bytes) {
    vocato::testing::write_file(s.on_a("LEE.OKY"), bytes);
  };
  struct Case {
    const char* what;
    std::function<void(testing::EntryScenario&, const std::string& index)> damage;
  };
  // Each case gets the intact index as bytes and damages the file in its own way. The cut one
  // keeps its first 16 bytes, a single whole entry of two, so its size alone does not give the
  // loss away.
  const Case cases[] = {
      {"missing", [](auto& s, const auto&) { fs::remove(s.on_a("LEE.OKY")); }},
      {"cut at a whole entry",
       [&](auto& s, const std::string& index) { write_index(s, index.substr(0, 16)); }},
      {"random bytes",
       [&](auto& s, const std::string& index) {
         std::string noise(index.size(), ' ');
         // A fixed formula, so each run meets the same bytes: 7, 108, 209, then 310, which wraps
         // to 54. The noise is as long as the intact index, so the length does not give it away.
         for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 101 + 7);
         write_index(s, noise);
       }},
      {"a directory",
       [](auto& s, const auto&) {
         // The file has to go first, because a directory cannot be created under a name in use.
         fs::remove(s.on_a("LEE.OKY"));
         fs::create_directory(s.on_a("LEE.OKY"));
       }},
  };
  const std::string rebuilt = "A:LEE.OKY was damaged and has been rebuilt from A:LEE.OMN.";
  for (const Case& c : cases) {
    // All the cases share the checks below, so a failure needs the name of its case to be told
    // apart.
    SCOPED_TRACE(c.what);
    testing::EntryScenario s;
    const auto [older, newer] = store_two_courses(s);
    const std::string history = s.bytes_of(s.on_a("LEE.OMN"));
    c.damage(s, s.bytes_of(s.on_a("LEE.OKY")));
    // Worked out after the damage and before the run, because the run may put a new index there.
    // It is false only for the directory. The keys depend on it: a Save that fails needs k and A
    // before Q can leave.
    const bool replaceable =
        fs::is_regular_file(s.on_a("LEE.OKY")) || !fs::exists(s.on_a("LEE.OKY"));

    // The message, then a course typed in after the two shown.
    s.run(
        "k"
        "A" +
        section_item(5) + "U" + "<Enter><Enter><Enter><Enter><Enter><Enter>" + "10Forklift<End>" +
        "Q" + leave_list + "S" +
        (replaceable ? ""
                     : "k"
                       "A") +
        "Q");
    ASSERT_TRUE(s.handed_back()) << s.screens().back();
    // Exactly one wait may show the message; showed() alone would also accept a repeated one.
    EXPECT_EQ(waits_showing(s, rebuilt), 1);
    EXPECT_TRUE(s.showed("First aid"));
    EXPECT_TRUE(s.showed("CPR"));
    if (!replaceable) {
      // The Save cannot put an index in a directory's place: it says so and
      // the files stay as they were.
      EXPECT_TRUE(s.showed("The changes were not saved: A:LEE.OKY")) << s.screens().back();
      EXPECT_EQ(s.bytes_of(s.on_a("LEE.OMN")), history);
      continue;
    }
    const auto saved = s.history();
    // The two old courses keep places 1 and 2 unchanged, and the new one is added as record 3. The
    // six Enters passed the three fields of each course shown, so the typing began in an empty
    // entry.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0], older);
    EXPECT_EQ(saved[1], newer);
    EXPECT_EQ(text_of(saved[2], 17, 24), "Forklift");
    const auto index = s.index();
    ASSERT_EQ(index.size(), 3u);
    // The newest course comes first, whatever its place in the file: 2010 sorts as 19999 - 11000 =
    // 8999, 2005 as 9499 and 1998 as 10199.
    EXPECT_EQ(index[0], std::make_pair(saved[2].key(), 3));
    EXPECT_EQ(index[1], std::make_pair(newer.key(), 2));
    EXPECT_EQ(index[2], std::make_pair(older.key(), 1));
  }
}

}  // namespace
}  // namespace vocato::entry
