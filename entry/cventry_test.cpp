// CVENTRY from the main menu's hand-over to its hand-back: the screens a
// user goes through and the bytes of the person's files afterwards.
#include "entry/cventry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/test_support/screen_text.h"
#include "entry/page_order.h"
#include "entry/test_support/entry_scenario.h"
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

std::string forward(int pages) {
  return std::string(static_cast<std::size_t>(pages), 'F');
}

std::string text_of(const HistoryRecord& record, int first, int last) {
  return record.text(records::bytes_at(first, last));
}

class CventryTest : public ::testing::Test {
 protected:
  testing::EntryScenario s;
};

TEST_F(CventryTest, AnEmptyFormsFileSendsTheUserBackAndIsRemoved) {
  vocato::testing::write_file(s.on_system("CVFORMS.SCN"), "");
  s.run("k");
  EXPECT_TRUE(s.handed_back());
  ASSERT_FALSE(s.screens().empty());
  const std::string& screen = s.screens().front();
  EXPECT_NE(screen.find("This is not a complete Vocato! system disk. Please"), std::string::npos)
      << screen;
  EXPECT_NE(screen.find("copy  ->CVFORMS.SCN<-  onto the disk with FORMKIT.EXE"),
            std::string::npos);
  EXPECT_NE(screen.find("Returning you to the Main Menu."), std::string::npos);
  EXPECT_FALSE(fs::exists(s.on_system("CVFORMS.SCN")));
}

TEST_F(CventryTest, ANewPersonSeesOnlyAddAndQuit) {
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
  ASSERT_EQ(history.size(), 2u);
  const HistoryRecord& school = history[0];
  EXPECT_EQ(school.key(), RecordKey(s.person(), 50, {0, 0}, 1));
  EXPECT_EQ(text_of(school, 15, 15), "Y");
  EXPECT_EQ(school.int16_at(16), 8600) << "86 is 1986";
  EXPECT_EQ(school.int16_at(18), 8209);
  EXPECT_EQ(school.int16_at(20), 8606);
  EXPECT_EQ(text_of(school, 22, 48), "Central High" + std::string(15, ' '));

  const HistoryRecord& training = history[1];
  const std::int16_t year_2005 = records::stored_year(2005);
  EXPECT_EQ(training.key(), RecordKey(s.person(), 52, records::year_sort_value(year_2005, 0), 1));
  EXPECT_EQ(training.int16_at(15), year_2005) << "05 is 2005";
  EXPECT_EQ(text_of(training, 17, 56), "First aid course" + std::string(24, ' '));
  EXPECT_EQ(training.int16_at(57), 1003) << "TYPING";

  const auto index = s.index();
  ASSERT_EQ(index.size(), 2u);
  EXPECT_EQ(index[0], std::make_pair(school.key(), 1));
  EXPECT_EQ(index[1], std::make_pair(training.key(), 2));

  const std::string header = s.bytes_of(s.on_a("LEE.DMO"));
  ASSERT_EQ(header.size(), 512u);
  EXPECT_EQ(header.substr(10, 4), std::string("\x0A\xFF\xFF\x01", 4));
  EXPECT_EQ(header.substr(70, 29), "12 Main Street" + std::string(15, ' '));
  EXPECT_EQ(header.substr(99, 23), "Springfield" + std::string(12, ' '));
  EXPECT_EQ(header.substr(198, 1), " ") << "a NUL of the new header is saved as a space";
  EXPECT_EQ(header.substr(419, 3), std::string("\x02\xEB\x03", 3)) << "TYPING used by type 52";
}

TEST_F(CventryTest, BackOnTheFirstFormAfterTheDemographicsGoesBackToThem) {
  s.run("AFB");
  EXPECT_EQ(text_at(s.machine.screen, 1, 1, 14), " DEMOGRAPHICS ") << screen_dump(s.machine.screen);
}

TEST_F(CventryTest, LeavingTheListWithoutChangesOffersNoSave) {
  HistoryRecord training = s.record(52, 9499, 1);
  training.set_int16_at(15, records::stored_year(2005));
  s.store_history({training});
  const std::string history = s.bytes_of(s.on_a("LEE.OMN"));
  s.run("A" + section_item(5) + "FFF" + leave_list + "Q");
  ASSERT_TRUE(s.handed_back());
  EXPECT_FALSE(s.showed("Save/Abort Menu"));
  EXPECT_FALSE(fs::exists(s.on_system("TEMP.DAT")));
  EXPECT_EQ(s.bytes_of(s.on_a("LEE.OMN")), history);
}

// Two training entries: one changed, the other cleared field by field.
TEST_F(CventryTest, AChangedEntryIsReplacedAndAClearedOneDeleted) {
  const std::int16_t y2005 = records::stored_year(2005);
  const std::int16_t y1998 = records::stored_year(1998);
  HistoryRecord newer = s.record(52, static_cast<std::int16_t>(19999 - y2005), 1);
  newer.set_int16_at(15, y2005);
  newer.set_text(records::bytes_at(17, 56), "First aid");
  HistoryRecord older = s.record(52, static_cast<std::int16_t>(19999 - y1998), 1);
  older.set_int16_at(15, y1998);
  older.set_text(records::bytes_at(17, 56), "CPR");
  s.store_history({older, newer});

  s.run("A" + section_item(5) + "U<Enter>First aid instructor<Enter><Enter>" +
        "<Del>Y<Enter><Del>Y<End>" + "Q" + leave_list + "S" + "Q");
  ASSERT_TRUE(s.handed_back()) << s.screens().back();
  const auto history = s.history();
  ASSERT_EQ(history.size(), 2u);
  EXPECT_TRUE(history[0].is_deleted()) << "CPR";
  EXPECT_EQ(text_of(history[0], 17, 19), "CPR") << "a deleted record keeps its content";
  EXPECT_EQ(text_of(history[1], 17, 36), "First aid instructor");
  EXPECT_EQ(history[1].key(), newer.key());
  const auto index = s.index();
  ASSERT_EQ(index.size(), 2u);
  EXPECT_EQ(index[0].first, newer.key());
  EXPECT_EQ(index[1].first.record_type(), 99);
}

TEST_F(CventryTest, F1OnAFormShowsTheSamplePerson) {
  // A new person's Add/Update starts on the demographics.
  s.run("A<F1>k");
  ASSERT_GE(s.screens().size(), 2u);
  const std::string& help = s.screens()[s.screens().size() - 2];
  EXPECT_NE(help.find("Lee B. Example"), std::string::npos) << help;
  EXPECT_NE(help.find("Press any key to return to Ann Lee  data entry."), std::string::npos);
  EXPECT_EQ(text_at(s.machine.screen, 1, 44, 50), "Ann Lee");
  EXPECT_EQ(text_at(s.machine.screen, 3, 20, 40), std::string(21, ' ')) << "the page's own values";
}

TEST_F(CventryTest, APrintedPageGoesToThePrinterWithItsValues) {
  HistoryRecord training = s.record(52, static_cast<std::int16_t>(19999 - 10500), 1);
  training.set_int16_at(15, records::stored_year(2005));
  training.set_text(records::bytes_at(17, 56), "First aid");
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

}  // namespace
}  // namespace vocato::entry
