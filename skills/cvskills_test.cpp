/*
 * Drives the whole catalog program by typed keys and checks what a user or the next program would
 * see: the text and colours on the screen, and the bytes of LEE.CAT and TMP.SKL on drive A. A test
 * lays down the files with with_tables, then run plays a key string until the keys are used up or
 * the program hands over to the hub. Files persist from one run to the next within a test, while
 * the catalog in memory is read afresh, so a second run shows what the first one saved. The tables
 * of cases cover paging, editing keys, duplicates and failing saves.
 */
#include "skills/cvskills.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/text.h"
#include "platform/fault_injector.h"
#include "skills/test_support/catalog_fixture.h"

namespace vocato::skills::test {
namespace {

// Both files are runs of records of this length, so the user part of TMP.SKL begins at byte m *
// 22: 66 for three skills, 110 for five.
constexpr std::size_t skill_record_size = 22;

TEST_F(CatalogTest, DrawsTheCatalogTheUserPanelAndTheCommandLine) {
  with_tables(45, {"JUGGLING", "", "KNITTING"});
  ASSERT_EQ(run(""), End::keys_out);
  EXPECT_EQ(text_from(1, 13, 22), "   Vocato!  Catalog   ") << dump();
  EXPECT_EQ(colours(1, 13), bar);
  for (const int row : {2, 21}) {
    EXPECT_EQ(text(row, 5, 5), ">") << row;
    EXPECT_EQ(text(row, 30, 30), ">") << row;
  }
  // Places run down the left column first: 1 to 20 in rows 2 to 21, then 21 to 40 beside them from
  // column 31.
  EXPECT_EQ(text_from(2, 6, 20), padded(skill_name(1), 20));
  EXPECT_EQ(text_from(21, 6, 20), padded(skill_name(20), 20));
  EXPECT_EQ(text_from(2, 31, 20), padded(skill_name(21), 20));
  EXPECT_EQ(text_from(21, 31, 20), padded(skill_name(40), 20));

  EXPECT_EQ(text_from(3, 58, 16), "  Enter Unique  ");
  EXPECT_EQ(text_from(4, 58, 16), "  Skills Below  ");
  EXPECT_EQ(colours(4, 60), bar);
  EXPECT_EQ(text_from(5, 58, 16), "    \x19      \x19    ");
  EXPECT_EQ(text_from(7, 58, 16), "  User Catalog  ");
  EXPECT_EQ(text(19, 54, 54), "\xC8");
  // Entry k stands in row 8 + k, so slot 1 is at row 9 and slot 3 at row 11; the free slot between
  // them keeps its row.
  EXPECT_EQ(text_from(9, 56, 20), padded("JUGGLING", 20));
  EXPECT_EQ(text_from(11, 56, 20), padded("KNITTING", 20));
  EXPECT_EQ(colours(9, 56), normal);

  EXPECT_EQ(text_from(23, 2, 15), "    Update     ");
  EXPECT_EQ(colours(23, 6), bar);
  EXPECT_EQ(text_from(24, 65, 11), "F1 for HELP");
}

// The places 1, 2 and 40 of the page on the screen.
struct PageCase {
  // Skills in the table; the keys then move between pages, and the three places tell which page is
  // showing and whether its end is filled or blank.
  int m;
  const char* keys;
  std::string place_1;
  std::string place_2;
  std::string place_40;
};

// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const PageCase& c, std::ostream* os) {
  *os << c.m << " skills, " << c.keys;
}

class CatalogPages : public CatalogTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(CatalogPages, ShowFortySkillsAPage) {
  const PageCase& c = GetParam();
  with_tables(c.m);
  ASSERT_EQ(run(c.keys), End::keys_out);
  // Place 1 is row 2 and place 2 row 3 of the left column; place 40 is the last row of the right
  // one.
  EXPECT_EQ(text_from(2, 6, 20), padded(c.place_1, 20)) << dump();
  EXPECT_EQ(text_from(3, 6, 20), padded(c.place_2, 20));
  EXPECT_EQ(text_from(21, 31, 20), padded(c.place_40, 20));
}

// The cases sit on the edges of paging. Forty skills still make one page, so F and PgDn leave it
// standing. With 41, page 2 holds one name, and its blank places show that the names of page 1
// were wiped. Going past either end changes nothing: four PgDn on 120 skills stop at page 3, whose
// first skill is 2 * 40 + 1 = 81.
INSTANTIATE_TEST_SUITE_P(
    Skills, CatalogPages,
    ::testing::Values(
        PageCase{40, "F<PgDn>", skill_name(1), skill_name(2), skill_name(40)},
        PageCase{41, "F", skill_name(41), "", ""},
        PageCase{41, "<PgDn>F<PgDn>", skill_name(41), "", ""},
        PageCase{41, "FBB<PgUp>", skill_name(1), skill_name(2), skill_name(40)},
        PageCase{120, "<PgDn><PgDn><PgDn><PgDn>", skill_name(81), skill_name(82), skill_name(120)},
        PageCase{120, "<PgDn><PgDn><PgUp>", skill_name(41), skill_name(42), skill_name(80)},
        PageCase{0, "", "", "", ""}));

// Forty is the largest count that still fits one page. The bar can be moved onto Forward Page
// there, but Enter brings the message instead of a page.
TEST_F(CatalogTest, PageCommandsAreUnavailableOnASinglePage) {
  with_tables(40);
  // The message stands on the command line's own row.
  ASSERT_EQ(run("<Right><Enter>"), End::keys_out);
  EXPECT_EQ(text_from(23, 10, 59), "More information is needed before this option is available.");
  EXPECT_EQ(text_from(2, 6, 20), padded(skill_name(1), 20));
}

TEST_F(CatalogTest, TheLightBarStartsOnTheCommandChosenLast) {
  with_tables(41);
  ASSERT_EQ(run("F"), End::keys_out);
  // Column 19 lies in Forward Page and column 6 in Update; a menu started afresh after the command
  // would have the bar at column 6.
  EXPECT_EQ(colours(23, 19), bar) << dump();
  EXPECT_EQ(colours(23, 6), normal);
}

// The short LEE.CAT has 3 * 22 = 66 bytes where ten slots take 220. Quit must write the full ten
// to it and the same ten behind the skills of TMP.SKL, leaving the 66 bytes of skills there
// untouched.
TEST_F(CatalogTest, QuitWritesAllTenSlotsAndTheTableTailUnchangedOrNot) {
  with_tables(3, {"ALPHA", "", "GAMMA"});
  // A catalog cut short: the slots not on file are free.
  vocato::testing::write_file(
      machine.drive_dir('A') / "LEE.CAT",
      user_records({"ALPHA", "", "GAMMA"}).substr(0, 3 * skill_record_size));
  const std::string sorted_part = file_on_a("TMP.SKL").substr(0, 3 * skill_record_size);
  ASSERT_EQ(run("Q"), End::hub);
  EXPECT_EQ(file_on_a("LEE.CAT"), user_records({"ALPHA", "", "GAMMA"}));
  EXPECT_EQ(file_on_a("TMP.SKL"), sorted_part + user_records({"ALPHA", "", "GAMMA"}));
}

// With no TMP.SKL on the drive there are no skills, so the table written on Quit consists of the
// ten user slots alone, from byte 0.
TEST_F(CatalogTest, QuitWithoutAWorkingTableKeepsTheUserCatalog) {
  vocato::testing::write_file(machine.drive_dir('A') / "LEE.CAT", user_records({"ALPHA"}));
  ASSERT_EQ(run("Q"), End::hub);
  EXPECT_EQ(file_on_a("LEE.CAT"), user_records({"ALPHA"}));
  EXPECT_EQ(file_on_a("TMP.SKL"), user_records({"ALPHA"}));
}

// Keys typed after "U" and the user catalog saved by "Q" afterwards.
struct EditCase {
  // The lists may be shorter than ten names: user_records fills the remaining slots with blanks,
  // so a case also checks that no other slot was touched.
  const char* what;
  std::vector<std::string> before;
  std::string keys;
  std::vector<std::string> after;
};

// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const EditCase& c, std::ostream* os) {
  *os << c.what;
}

class CatalogEditing : public CatalogTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(CatalogEditing, StoresWhatWasTyped) {
  const EditCase& c = GetParam();
  with_tables(5, c.before);
  // U opens entry 1 at its first position. The keys must end the editing themselves, or the final
  // Q would be typed into an entry instead of reaching the menu.
  ASSERT_EQ(run("U" + c.keys + "Q"), End::hub) << c.what << "\n" << dump();
  EXPECT_EQ(file_on_a("LEE.CAT"), user_records(c.after)) << c.what;
  // Five skills come first, so the user slots start at byte 110; they must equal LEE.CAT.
  EXPECT_EQ(file_on_a("TMP.SKL").substr(5 * skill_record_size), user_records(c.after)) << c.what;
}

// Typing overwrites, and the cursor's position decides each result. After "abc" the cursor is at
// position 4; two Lefts erase C and B and stop at 2, so x gives "AX". After "ab" two Rights go
// from 3 to 5, so c leaves two blanks inside the name. In the tab case the keys go through entries
// 1, 2, 3 and 4 and back to 3, where E replaces C. Ten Downs from entry 1 leave the editor without
// End, and five Backspaces from position 6 empty ALPHA.
INSTANTIATE_TEST_SUITE_P(
    Skills, CatalogEditing,
    ::testing::Values(
        EditCase{"lower case is stored in upper case", {}, "juggling<End>", {"JUGGLING"}},
        EditCase{"overwrite from the first position", {"KNITTING"}, "B<End>", {"BNITTING"}},
        EditCase{"backspace erases the character before", {}, "abc<Bksp>d<End>", {"ABD"}},
        EditCase{"left erases as it moves", {}, "abc<Left><Left>x<End>", {"AX"}},
        EditCase{"backspace at the first position erases it", {"ZED"}, "<Bksp><End>", {" ED"}},
        EditCase{"right moves without erasing", {}, "ab<Right><Right>c<End>", {"AB  C"}},
        EditCase{"the 20th character moves on to the next entry",
                 {},
                 "abcdefghijklmnopqrst"
                 "x<End>",
                 {"ABCDEFGHIJKLMNOPQRST", "X"}},
        EditCase{"up on entry 1 goes to entry 10",
                 {},
                 "<Up>x<End>",
                 {"", "", "", "", "", "", "", "", "", "X"}},
        EditCase{"tab, ctrl-f and return go down, ctrl-a goes up",
                 {},
                 "a<Tab>b<Ctrl-F>c<Enter>d<Ctrl-A>e<End>",
                 {"A", "B", "E", "D"}},
        EditCase{"escape, page and function keys are ignored",
                 {},
                 "<Esc><PgDn><PgUp><F9><F10><Del>a<End>",
                 {"A"}},
        EditCase{"down after entry 10 ends the editing",
                 {"ALPHA"},
                 "<Down><Down><Down><Down><Down><Down><Down><Down><Down><Down>",
                 {"ALPHA"}},
        EditCase{"any number of blank entries",
                 {"ALPHA", "BETA"},
                 "<Right><Right><Right><Right><Right>"
                 "<Bksp><Bksp><Bksp><Bksp><Bksp><End>",
                 {"", "BETA"}}));

TEST_F(CatalogTest, ALetterBeyondAsciiIsRefusedWithABeep) {
  with_tables(5);
  // The two escaped bytes are one letter in UTF-8. The second z lands right behind the first, so a
  // refused key neither stores anything nor moves the cursor.
  ASSERT_EQ(run("Uz\xC3\xA9z"), End::keys_out);
  EXPECT_EQ(text_from(9, 56, 20), padded("ZZ", 20)) << dump();
  EXPECT_GE(machine.screen.beeps(), 1);
}

// The x replaces the A of ALPHA and the rest of the name stays. The entry loses its highlight and
// the bar is back on Update without a further key.
TEST_F(CatalogTest, EndFinishesTheEditingAtOnce) {
  with_tables(5, {"ALPHA"});
  ASSERT_EQ(run("Ux<End>"), End::keys_out);
  EXPECT_EQ(text_from(9, 56, 20), padded("XLPHA", 20)) << dump();
  EXPECT_EQ(colours(9, 56), normal);
  EXPECT_EQ(colours(23, 6), bar) << "the command line is back";
}

// An entry typed into slot 1 and whether it is refused.
struct DuplicateCase {
  // The number of skills sets where the catalog names end, so the same kind of name can be taken
  // in one case and free in another.
  int m;
  const char* typed;
  bool refused;
};

// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const DuplicateCase& c, std::ostream* os) {
  *os << c.m << " skills, " << c.typed;
}

class CatalogDuplicates : public CatalogTest,
                          public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(CatalogDuplicates, AreRefusedOverTheField) {
  const DuplicateCase& c = GetParam();
  // Slot 2 is filled beforehand so that a clash with the user's own entries can be tried as well
  // as one with the skills.
  with_tables(c.m, {"", "KNITTING"});
  ASSERT_EQ(run(std::string("U") + c.typed + "<Enter>"), End::keys_out);
  if (c.refused) {
    // The message is padded to 20 characters, the width of the entry, so nothing of the typed name
    // shows behind it.
    EXPECT_EQ(text_from(9, 56, 20), "DUPLICATE ON FILE   ") << c.typed << "\n" << dump();
    EXPECT_EQ(colours(9, 56), bar);
    EXPECT_EQ(machine.screen.cursor_row(), 9) << "the same entry is edited again";
    EXPECT_EQ(machine.screen.cursor_col(), 56);
  } else {
    // An accepted name lets Enter move on to entry 2, one row down.
    EXPECT_EQ(machine.screen.cursor_row(), 10) << c.typed << "\n" << dump();
  }
}

// Names are tried at the start, middle and end of the table, and one number past its end: with
// three skills "skill 003" is taken and "skill 004" is free. Lower case must still match the
// stored capitals. Only whole names clash, so "knit" passes beside KNITTING.
INSTANTIATE_TEST_SUITE_P(
    Skills, CatalogDuplicates,
    ::testing::Values(DuplicateCase{3, "skill 003", true}, DuplicateCase{3, "skill 004", false},
                      DuplicateCase{41, "skill 001", true}, DuplicateCase{41, "Skill 021", true},
                      DuplicateCase{41, "skill 041", true}, DuplicateCase{41, "skill 042", false},
                      DuplicateCase{41, "knitting", true}, DuplicateCase{41, "knit", false}));

TEST_F(CatalogTest, ARefusedEntryIsShownAgainAtTheNextKeyAndCanBeMadeUnique) {
  with_tables(41, {"", "KNITTING"});
  ASSERT_EQ(run("Uskill 007<Enter><Right>"), End::keys_out);
  EXPECT_EQ(text_from(9, 56, 20), padded("SKILL 007", 20)) << dump();
  // The first run ended without Quit and left the files alone, so this one starts from the same
  // tables. The x takes the place of the S in position 1, which makes the name unique, and the
  // editing and Quit then go through.
  ASSERT_EQ(run("Uskill 007<Enter><Right><Bksp>x<End>Q"), End::hub);
  EXPECT_EQ(file_on_a("LEE.CAT"), user_records({"XKILL 007", "KNITTING"}));
}

TEST_F(CatalogTest, AnEntryMayTakeANameOnlyTheOldTailHeld) {
  // The tail of TMP.SKL still holds KNITTING in slot 2 while slot 2 is cleared.
  with_tables(41, {"", "KNITTING"});
  // Eight Rights and eight Backspaces clear the eight letters of KNITTING in entry 2, then Up
  // returns to entry 1. The name is accepted there because the user's entries count as they stand
  // in memory, not as TMP.SKL last stored them.
  ASSERT_EQ(run("U<Down><Right><Right><Right><Right><Right><Right><Right><Right>"
                "<Bksp><Bksp><Bksp><Bksp><Bksp><Bksp><Bksp><Bksp>"
                "<Up>knitting<End>Q"),
            End::hub)
      << dump();
  EXPECT_EQ(file_on_a("LEE.CAT"), user_records({"KNITTING"}));
}

// The first run stops with the help still up, since no key is left to dismiss it. The second
// starts a new session and must page forward again; its space dismisses the help.
TEST_F(CatalogTest, F1ShowsTheTwoHelpBlocksThenRedraws) {
  with_tables(45, {"JUGGLING"});
  ASSERT_EQ(run("F<F1>"), End::keys_out);
  EXPECT_EQ(text_from(2, 3, 49), "HELP HELP HELP HELP HELP HELP HELP HELP HELP HELP") << dump();
  EXPECT_EQ(text_from(7, 3, 49), "HELP - Displays the 300 skills provided on   HELP");
  EXPECT_EQ(text_from(16, 3, 49), "HELP   Forward Page and/or Back Page.        HELP");
  EXPECT_EQ(text_from(21, 3, 49), "HELP HELP HELP HELP HELP HELP HELP HELP HELP HELP");
  EXPECT_EQ(text_from(8, 55, 22), "HELP HELP HELP HELP HE");
  EXPECT_EQ(text_from(14, 55, 22), "HELP skills per person");
  EXPECT_EQ(text_from(18, 55, 22), "HELP HELP HELP HELP HE");
  EXPECT_EQ(text_from(23, 27, 25), "Press any key to continue");

  ASSERT_EQ(run("F<F1> "), End::keys_out);
  // Skill 41 in place 1 shows that the redraw keeps the current page and does not fall back to
  // page 1.
  EXPECT_EQ(text_from(2, 6, 20), padded(skill_name(41), 20)) << dump();
  EXPECT_EQ(text(2, 5, 5), ">");
  EXPECT_EQ(text_from(1, 13, 22), "   Vocato!  Catalog   ");
  EXPECT_EQ(text_from(9, 56, 20), padded("JUGGLING", 20));
  EXPECT_EQ(text(8, 54, 55), "\xBA ");
  EXPECT_EQ(text_from(7, 58, 16), "  User Catalog  ");
  // The redraw after the help does not paint this heading again, so it is still here only because
  // the help text leaves it alone.
  EXPECT_EQ(text_from(3, 58, 16), "  Enter Unique  ");
  EXPECT_EQ(colours(23, 19), bar) << "the command line resumes on Forward Page";
}

// A step of Quit's commit that fails, and the message it gives.
struct QuitFault {
  // The operation and the file name pick the step that fails; the error number is what it reports,
  // and the cause is the wording expected for it on the screen.
  platform::Operation operation;
  const char* name;
  int error;
  const char* cause;
};

// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const QuitFault& c, std::ostream* os) {
  *os << c.name << " " << c.error;
}

class CatalogQuitFaults : public CatalogTest, public ::testing::WithParamInterface<QuitFault> {};

TEST_P(CatalogQuitFaults, SayWhyKeepTheFilesTogetherAndStayInTheProgram) {
  const QuitFault& c = GetParam();
  with_tables(5);
  // Kept from before the failing save, to tell the old state from the new one after recovery.
  const std::string old_table = file_on_a("TMP.SKL");
  const std::string old_catalog = file_on_a("LEE.CAT");
  machine.faults.fail(c.operation, c.name, c.error);
  // The keys end at the failed save, so the program must still be running with its message up and
  // must not have gone to the hub.
  ASSERT_EQ(run("Ubeta<End>Q"), End::keys_out);
  const std::string message = std::string("Not saved: ") + c.cause + " (A:LEE.CAT and A:TMP.SKL).";
  EXPECT_EQ(text_from(23, 2, message.size()), message) << dump();
  EXPECT_EQ(text_from(24, 27, 25), "Press any key to continue");

  // The next start finishes or undoes what the failed commit left.
  ASSERT_EQ(run(""), End::keys_out);
  const std::string table = file_on_a("TMP.SKL");
  const std::string catalog = file_on_a("LEE.CAT");
  // Either outcome is accepted, depending on how far the commit got. A new catalog beside an old
  // table, or the reverse, fails the test, as the two files must change together.
  const bool as_they_were = table == old_table && catalog == old_catalog;
  const bool both_new =
      table == old_table.substr(0, 5 * skill_record_size) + user_records({"BETA"}) &&
      catalog == user_records({"BETA"});
  EXPECT_TRUE(as_they_were || both_new);

  // What was typed is still there after the refusal: a key, and Quit saves it.
  machine.faults.fail(c.operation, c.name, c.error);
  // The fault has to be set again because it strikes once: the first Q fails, the space dismisses
  // the message and the second Q saves. If recovery kept the new files, BETA is already in slot 1,
  // and typing it over itself must not count as a duplicate.
  ASSERT_EQ(run("Ubeta<End>Q Q"), End::hub) << dump();
  EXPECT_EQ(file_on_a("LEE.CAT"), user_records({"BETA"}));
  EXPECT_EQ(file_on_a("TMP.SKL").substr(5 * skill_record_size), user_records({"BETA"}));
}

// The commit is broken while writing, while syncing and while renaming, on both data files and on
// the commit's own file, so recovery meets saves that stopped at different stages.
INSTANTIATE_TEST_SUITE_P(
    Skills, CatalogQuitFaults,
    ::testing::Values(
        QuitFault{platform::Operation::write, "LEE.CAT", 61, "the disk is full"},
        QuitFault{platform::Operation::write, "TMP.SKL", 70, "the disk is write-protected"},
        QuitFault{platform::Operation::sync, "TMP.SKL", 57, "a device I/O error"},
        QuitFault{platform::Operation::rename, ".vocato-commit", 72, "a disk media error"},
        QuitFault{platform::Operation::rename, "TMP.SKL", 57, "a device I/O error"}));

}  // namespace
}  // namespace vocato::skills::test
