/*
 * Runs CVSETUP against a simulated machine with scripted keys and checks what it leaves on the
 * screen, in the clock, in the drive directories and in the session block that CVPICK receives. A
 * test usually writes VIDODOZ.CNF, may arm a disk fault or preset the session, and then runs. A
 * false result from `run` means the program still waits for a key, which is how a test stops at a
 * chosen screen to inspect it. The machine outlives each run within a test, so loops over cases
 * put back whatever an earlier case could have changed.
 */
#include "setup/cvsetup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/test_support/program_harness.h"
#include "common/test_support/program_scenario.h"
#include "common/test_support/screen_region.h"
#include "common/test_support/screen_text.h"
#include "platform/platform_error.h"

namespace vocato {
namespace {

namespace fs = std::filesystem;
using platform::DateTime;
using platform::Operation;
using testing::colours_at;
using testing::row_text;
using testing::screen_dump;
using testing::screen_shows;
using testing::text_at;

// The keyboard of a person who presses a key once the program has paused
// `pauses` times.
class ImpatientKeys : public platform::KeySource {
 public:
  ImpatientKeys(platform::KeySource& keys, int pauses) : keys_(keys), pauses_(pauses) {}
  platform::Key next_key() override { return keys_.next_key(); }
  // Answers without waiting out the timeout, so the animation costs no real time. The count rises
  // before it is compared: with pauses_ at 45 the first 45 queries say no, and the 46th and later
  // ones say yes.
  bool key_ready(std::chrono::milliseconds /*timeout*/) override { return ++asked_ > pauses_; }

 private:
  platform::KeySource& keys_;
  int pauses_;
  int asked_ = 0;
};

// 18 characters, which come to rest in columns 30 to 47 of row 6.
const std::string title_letters = "V o c a t o ! (tm)";
// The year 26 settles which century a typed year gets in the date tests, and the time of day lets
// them check that setting a date leaves the time alone.
constexpr DateTime clock_start{2026, 12, 22, 10, 30, 0};

class CvsetupTest : public ::testing::Test {
 protected:
  // "START" hands over to CVSETUP as the main menu's "New Name/Catalog"
  // does; the person selection records what it received.
  void SetUp() override {
    scenario_.add("CVSETUP", setup::run_cvsetup);
    // Stands in for the person selection and keeps the session block, so a test can tell a
    // hand-over from a Quit.
    scenario_.add_recorder("CVPICK");
    scenario_.add_start("START", "CVSETUP");
  }

  fs::path config_path() const { return machine_.drive_dir(0) / "VIDODOZ.CNF"; }
  // The tests use five-byte records: data drive, paper, display, and two bytes that the program
  // must carry through unchanged. "BNCxy" is drive B, no continuous paper, a colour display and
  // the carried bytes x and y.
  void write_config(std::string_view bytes) { testing::write_file(config_path(), bytes); }
  std::string config() const { return testing::read_file(config_path()); }
  void put_file(char drive, const std::string& name) {
    testing::write_file(machine_.drive_dir(drive) / name, "x");
  }
  bool has_file(char drive, const std::string& name) const {
    return fs::exists(machine_.drive_dir(drive) / name);
  }

  // Runs the system from `first` with `keys`; false when the keys ran out
  // with the program still waiting, so that the screen shows where it waits.
  bool run(std::string_view keys, std::string_view first,
           platform::KeySource* key_source = nullptr) {
    const testing::RunOutcome outcome = scenario_.run(first, keys, key_source);
    status_ = outcome.status;
    return !outcome.keys_ran_out;
  }
  // A run's first start of CVSETUP: the session block is empty.
  bool run_at_start(std::string_view keys) { return run(keys, "CVSETUP"); }
  // CVSETUP entered again from the main menu: no title sequence.
  bool run_from_menu(std::string_view keys) {
    // With menu_reached at 1 run_cvsetup skips the title, so the first key already goes to the
    // configuration screen. START is needed to pass this session block on.
    start_session().menu_reached = 1;
    return run(keys, "START");
  }

  const platform::Screen& screen() const { return machine_.screen; }
  std::string row(int r) const { return row_text(machine_.screen, r); }
  std::string dump() const { return screen_dump(machine_.screen); }

  // What the person selection received, if CVSETUP handed over to it.
  std::optional<SessionBlock> pick_visit() const { return scenario_.received("CVPICK"); }
  SessionBlock& start_session() { return scenario_.start_session; }

  // Must stay above scenario_, whose initialiser uses it; members are initialised in the order of
  // their declaration.
  testing::Machine machine_{clock_start};
  testing::ProgramScenario scenario_{machine_};
  // Starts at -1 so that a status of 0 can only come from a finished run.
  int status_ = -1;
};

// A NUL inside a literal would end the text when it is converted to std::string, so the byte is
// put in afterwards. `at` must lie within the text.
std::string with_nul(std::string text, std::size_t at) {
  text[at] = '\0';
  return text;
}

// The title.

TEST_F(CvsetupTest, TitleLettersUnderlineAndFrameTakeTheDisplaysColours) {
  struct Case {
    const char* name;
    // The first case brings 0 and must end up in colour through detection; the second brings 1
    // with a recorded M, so nothing is detected and the session's value decides.
    std::int16_t display_type;  // what the session block brings
    const char* record;
    const char* letter_colours[8];
    const char* underline_colours;
    const char* frame_colours;
  };
  const Case cases[] = {
      // An unrecorded display is detected first, so the title is in colour.
      {"detected colour",
       0,
       "AN?  ",
       {"14/0", "2/0", "3/0", "12/0", "13/0", "14/0", "15/0", "14/0"},
       "14/4",
       "1/0"},
      {"monochrome",
       1,
       "ANM  ",
       {"14/0", "14/0", "14/0", "14/0", "14/0", "14/0", "14/0", "14/0"},
       "0/7",
       "7/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_config(c.record);
    start_session().display_type = c.display_type;
    // No keys at all: the animation runs to its end and the program waits at the finished title.
    ASSERT_FALSE(run("", "START"));
    EXPECT_TRUE(screen_shows(screen(), 1, 6, R"(
╔══════════════════════════════════════════════════════════════════╗
║                                                                  ║
║                                                                  ║
║                                                                  ║
║                                                                  ║
║                       V o c a t o ! (tm)                         ║
║                      ═══════════════════                         ║
║                                                                  ║
║                                                                  ║
║                                                                  ║
║                                                                  ║
║                                                                  ║
║                                                                  ║
║                                                                  ║
║                                                                  ║
║                                                                  ║
║                                                                  ║
║                                                                  ║
║                                                                  ║
║                                                                  ║
║                                                                  ║
║                                                                  ║
╚════════════════════Press any key to continue═════════════════════╝)"));
    // Letter i, counted from 0, rests at column 30 + 2 * i, so the last one, "(tm)", begins at
    // column 44. Colours read as foreground/background.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(colours_at(screen(), 6, 30 + 2 * i), c.letter_colours[i]);
    for (int col = 29; col <= 47; ++col)
      EXPECT_EQ(colours_at(screen(), 7, col), c.underline_colours);
    EXPECT_EQ(colours_at(screen(), 1, 6), c.frame_colours);
  }
}

TEST_F(CvsetupTest, TheTitleKeyLeadsToTheConfigurationScreen) {
  write_config("ANC  ");
  ASSERT_FALSE(run_at_start("x"));
  EXPECT_EQ(text_at(screen(), 3, 12, 65), "V o c a t o !   S Y S T E M  C O N F I G U R A T I O N")
      << dump();
  // Row 1 held the top of the title's frame and row 6 its letters; both must be cleared before the
  // configuration is drawn.
  EXPECT_EQ(row(1), std::string(80, ' '));
  EXPECT_EQ(row(6), std::string(80, ' '));
}

TEST_F(CvsetupTest, NoTitleWhenEnteredFromTheMainMenu) {
  write_config("ANC  ");
  ASSERT_FALSE(run_from_menu(""));
  EXPECT_EQ(row(1), std::string(80, ' ')) << dump();
  EXPECT_EQ(text_at(screen(), 3, 12, 14), "V o");
  // Columns 2 to 25 are 24 wide: the eight letters of Continue with eight blanks on either side.
  EXPECT_EQ(text_at(screen(), 20, 2, 25), "        Continue        ");
}

TEST_F(CvsetupTest, AKeyDuringTheSlideShowsTheFinishedTitleAndIsConsumed) {
  write_config("ANC  ");
  // The second letter is on its way when the key comes.
  ImpatientKeys keys(*machine_.keys_, 45);
  ASSERT_FALSE(run("x", "CVSETUP", &keys));
  // The x only cuts the animation short. The finished title then waits for a key of its own, and
  // none is left.
  EXPECT_EQ(machine_.keys_read(), 1u);
  // The whole inside of the frame is compared, 23 + 18 + 25 = 66 columns, because the interrupted
  // letter at column 62 must have been wiped as well.
  EXPECT_EQ(text_at(screen(), 6, 7, 72),
            std::string(23, ' ') + title_letters + std::string(25, ' '))
      << dump();
  EXPECT_EQ(colours_at(screen(), 6, 44), "14/0");
  EXPECT_TRUE(screen_shows(screen(), 7, 29, "═══════════════════"));
  EXPECT_EQ(text_at(screen(), 23, 27, 51), "Press any key to continue");
}

// Start-up.

TEST_F(CvsetupTest, AnUnrecordedDisplayIsDetectedAndWrittenAtOnce) {
  struct Case {
    const char* name;
    // An optional, because a missing file and an empty one are separate cases although both must
    // give the same record: '?' for drive and paper, the detected C, and two spaces.
    std::optional<std::string> before;  // nullopt: no file
    std::string after;
  };
  const Case cases[] = {
      {"no file", std::nullopt, "??C  "},
      {"empty file", std::string(), "??C  "},
      {"question mark", "BY?\x01\x02", "BYC\x01\x02"},
      {"space", "BY \x01\x02", "BYC\x01\x02"},
      {"NUL byte", with_nul("BY?\x01\x02", 2), "BYC\x01\x02"},
      {"recorded", "BYM\x01\x02", "BYM\x01\x02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case leaves a record behind; without the removal the "no file" case would depend on its
    // place in the list.
    fs::remove(config_path());
    if (c.before) write_config(*c.before);
    // The run stops at the title, so the record compared next was written before any key was read.
    ASSERT_FALSE(run_at_start(""));
    EXPECT_EQ(config(), c.after);
  }
}

TEST_F(CvsetupTest, TheDetectedDisplayIsWrittenBeforeAnythingIsShown) {
  write_config("BY?  ");
  // The first write of the record finds the drive not ready: its prompt is
  // the only thing on the screen.
  machine_.faults.fail(Operation::write, "VIDODOZ.CNF", platform::error_number::disk_not_ready);
  ASSERT_FALSE(run_at_start(""));
  // Blank rows show that neither the title nor its frame was drawn before the write.
  for (int r = 1; r <= 22; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << r << "\n" << dump();
  EXPECT_EQ(text_at(screen(), 23, 10, 26), "Please close the ");
  EXPECT_EQ(config(), "BY?  ");
}

TEST_F(CvsetupTest, TheDetectedDisplayTypeReachesTheNextProgram) {
  write_config("BY?  ");
  // The x leaves the title and C chooses Continue by its first letter, with no Enter needed.
  ASSERT_TRUE(run_at_start("xC"));
  // Guards the next line: reading through an empty optional is undefined, so the test must stop
  // here if nothing was handed over.
  ASSERT_TRUE(pick_visit());
  // 2 stands for colour here; other tests expect 0 after the answer B and use 1 for monochrome.
  EXPECT_EQ(pick_visit()->display_type, 2);
  EXPECT_EQ(config(), "BYC  ");
}

// The configuration screen.

TEST_F(CvsetupTest, TheScreenShowsTheRecordedSettings) {
  write_config("BNMxy");
  ASSERT_FALSE(run_from_menu(""));
  // The menu on row 20: cells of 25 columns, each item centred in its cell.
  EXPECT_TRUE(screen_shows(screen(), 3, 1, R"(
           V o c a t o !   S Y S T E M  C O N F I G U R A T I O N







                                     The current date is 12-22-26

                              The data storage disk is in drive B

            There is continuous form paper in the printer [Y/N] N

         The system is [C]olor or [B]lack+White or [M]onochrome M


         Continue                  Update                    Quit

           Move the light bar using the ← and → arrow keys.
           Hit the RETURN key to select the highlighted option.)"));
  EXPECT_EQ(text_at(screen(), 20, 66, 76), std::string(11, ' ')) << "the rest of the last cell";
  struct Colour {
    int row;
    int col;
    const char* colours;
  };
  // The record says M, yet colours such as 2/0 are expected: the recorded letter alone does not
  // turn this screen monochrome. On row 17, columns 24 and 26 are the brackets around C and stand
  // out, while column 27 is back in the label's colour. On row 20, column 2 lies in the
  // highlighted Continue and column 27 in Update.
  const Colour colours[] = {
      {3, 12, "14/0"},  {11, 38, "2/0"},  {11, 58, "14/0"}, {13, 65, "14/0"}, {15, 65, "14/0"},
      {17, 10, "2/0"},  {17, 24, "14/4"}, {17, 26, "14/4"}, {17, 27, "2/0"},  {17, 35, "14/4"},
      {17, 52, "14/4"}, {17, 55, "2/0"},  {17, 65, "14/0"}, {20, 2, "14/4"},  {20, 27, "2/0"},
  };
  for (const Colour& c : colours) {
    EXPECT_EQ(colours_at(screen(), c.row, c.col), c.colours) << c.row << "," << c.col;
  }
}

TEST_F(CvsetupTest, AnUnsetDriveAsksForEverythingAtOnceBeginningWithTheDate) {
  write_config("?NC  ");
  ASSERT_FALSE(run_from_menu(""));
  // text_at gives the screen's own byte codes, so the box's top edge is spelled in codes here,
  // unlike the drawn characters that screen_shows takes.
  EXPECT_EQ(text_at(screen(), 5, 20, 58), '\xC9' + std::string(37, '\xCD') + '\xBB') << dump();
  EXPECT_EQ(text_at(screen(), 6, 23, 56), "Please enter the information below");
  EXPECT_EQ(colours_at(screen(), 6, 23), "14/0");
  EXPECT_EQ(text_at(screen(), 13, 65, 65), "?");
  // The menu's instructions begin on row 22; a blank row shows that the questions came without the
  // menu.
  EXPECT_EQ(row(22), std::string(80, ' '));
  EXPECT_EQ(machine_.screen.beeps(), 1);
  // Row 11, column 58 is the month, the first part of the date.
  EXPECT_EQ(machine_.screen.cursor_row(), 11);
  EXPECT_EQ(machine_.screen.cursor_col(), 58);
  EXPECT_EQ(machine_.screen.cursor_shape(), platform::CursorShape::input);
}

TEST_F(CvsetupTest, TheBoxGoesWhenTheMenuComes) {
  write_config("?NC  ");
  // Three Enters keep month, day and year, A answers the drive without an Enter, and the last two
  // keep paper and display. The menu then waits.
  ASSERT_FALSE(run_from_menu("<Enter><Enter><Enter>A<Enter><Enter>"));
  for (int r = 5; r <= 7; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << dump();
  EXPECT_EQ(text_at(screen(), 13, 65, 65), "A");
  EXPECT_EQ(text_at(screen(), 20, 10, 17), "Continue");
}

// The date.

TEST_F(CvsetupTest, DateChecks) {
  struct Case {
    const char* keys;
    const char* shown;  // at (11, 58) when the program next waits
    DateTime clock;
  };
  const DateTime unchanged = clock_start;
  // Each part of the date is complete after two digits, so six digits need no Enter. 1988 and 2000
  // are leap years and 1987 is not; month 13, month 0 and April 31 are refused. A lone 5 with
  // Enter becomes 05 and leaves the clock alone until the rest of the date is answered.
  const Case cases[] = {
      {"022988", "02-29-88     ", {1988, 2, 29, 10, 30, 0}},
      {"022900", "02-29-00     ", {2000, 2, 29, 10, 30, 0}},
      {"022987", "INVALID ENTRY", unchanged},
      {"130188", "INVALID ENTRY", unchanged},
      {"001088", "INVALID ENTRY", unchanged},
      {"043188", "INVALID ENTRY", unchanged},
      {"5<Enter>", "05-22-26     ", unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // An accepted date stays in the simulated clock, so each case has to begin from the same day
    // again.
    machine_.clock.set_date(clock_start.year, clock_start.month, clock_start.day);
    write_config("ANC  ");
    ASSERT_FALSE(run_from_menu(std::string("U") + c.keys));
    // Thirteen columns, the length of INVALID ENTRY, so leftovers behind a shorter date would show
    // up.
    EXPECT_EQ(text_at(screen(), 11, 58, 70), c.shown) << dump();
    EXPECT_EQ(machine_.clock.now(), c.clock);
  }
}

TEST_F(CvsetupTest, ARefusedDateShowsThePreviousOneAndIsAskedAgainFromTheMonth) {
  write_config("ANC  ");
  // Month 13 is refused once the year is typed; the x only dismisses the message and is not taken
  // as an answer.
  ASSERT_FALSE(run_from_menu("U130188x"));
  EXPECT_EQ(text_at(screen(), 11, 58, 71), "12-22-26      ") << dump();
  // Row 24 carried "Press any key to continue", which must go together with the message.
  EXPECT_EQ(row(24), std::string(80, ' '));
  EXPECT_EQ(machine_.screen.beeps(), 1);
  EXPECT_EQ(machine_.screen.cursor_row(), 11);
  EXPECT_EQ(machine_.screen.cursor_col(), 58);
}

TEST_F(CvsetupTest, ATypedYearTakesTheCenturyNearestTheClock) {
  struct Case {
    const char* year;
    int full_year;
  };
  // With the clock in 2026 the boundary lies between 36 and 37: 36 becomes 2036, ten years ahead,
  // while 37 becomes 1937 and not 2037.
  const Case cases[] = {{"05", 2005}, {"88", 1988}, {"36", 2036}, {"37", 1937}, {"00", 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    machine_.clock.set_date(clock_start.year, clock_start.month, clock_start.day);
    write_config("ANC  ");
    // The three Enters keep drive, paper and display, and C leaves through Continue.
    ASSERT_TRUE(run_from_menu(std::string("U0704") + c.year + "<Enter><Enter><Enter>C"));
    EXPECT_EQ(machine_.clock.now(), (DateTime{c.full_year, 7, 4, 10, 30, 0}));
  }
}

TEST_F(CvsetupTest, AKeptYearKeepsItsCentury) {
  write_config("ANC  ");
  // The first Update sets January 1, 1988. The second keeps the month with Enter, types day 15 and
  // keeps the year with Enter; the year must stay 1988 as a whole and not be worked out again from
  // its two digits.
  ASSERT_TRUE(run_from_menu("U010188<Enter><Enter><Enter>U<Enter>15<Enter><Enter><Enter><Enter>C"));
  EXPECT_EQ(machine_.clock.now(), (DateTime{1988, 1, 15, 10, 30, 0}));
}

// Enter alone and the one-letter settings.

TEST_F(CvsetupTest, EnterAloneKeepsEverySetting) {
  write_config("BNCxy");
  // Six Enters: three for the parts of the date and one each for drive, paper and display.
  ASSERT_TRUE(run_from_menu("U<Enter><Enter><Enter><Enter><Enter><Enter>C"));
  EXPECT_EQ(config(), "BNCxy");
  EXPECT_EQ(machine_.clock.now(), clock_start);
  ASSERT_TRUE(pick_visit());
  EXPECT_EQ(pick_visit()->data_drive, "B");
  // No question asks for the skill drive; it follows the data drive.
  EXPECT_EQ(pick_visit()->skill_drive, "B");
  EXPECT_EQ(pick_visit()->continuous_paper, 0);
  EXPECT_EQ(pick_visit()->display_type, 2);
}

TEST_F(CvsetupTest, EnterIsRefusedAtAnUnsetPaperQuestion) {
  write_config("A Cxy");
  // A space in the paper byte counts as unset, so the fifth Enter has no earlier answer to keep.
  ASSERT_FALSE(run_from_menu("U<Enter><Enter><Enter><Enter><Enter>"));
  EXPECT_EQ(text_at(screen(), 15, 65, 77), "INVALID ENTRY") << dump();
  EXPECT_EQ(text_at(screen(), 24, 27, 51), "Press any key to continue");
}

TEST_F(CvsetupTest, AnUnsetPaperQuestionIsAskedUntilYOrN) {
  write_config("A Cxy");
  // The fifth and sixth Enters are both refused, and each x only dismisses a message. Then y is
  // accepted, the next Enter keeps the display and C continues.
  ASSERT_TRUE(run_from_menu("U<Enter><Enter><Enter><Enter><Enter>x<Enter>xy<Enter>C"));
  EXPECT_EQ(machine_.screen.beeps(), 2);
  // The answer was typed in lower case and is recorded in upper case.
  EXPECT_EQ(config(), "AYCxy");
  ASSERT_TRUE(pick_visit());
  EXPECT_EQ(pick_visit()->continuous_paper, 1);
}

TEST_F(CvsetupTest, ThePaperByteGivesContinuousPaper) {
  struct Case {
    char paper;
    std::int16_t continuous;
  };
  // Without an Update, N and a space give 0 and the other bytes tried here give 1, even '?' and
  // NUL. The next test covers the stricter rule after an Update.
  const Case cases[] = {{'Y', 1}, {'N', 0}, {' ', 0}, {'?', 1}, {'\0', 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.paper));
    std::string record = "A?Cxy";
    record[1] = c.paper;
    write_config(record);
    ASSERT_TRUE(run_from_menu("C"));
    ASSERT_TRUE(pick_visit());
    EXPECT_EQ(pick_visit()->continuous_paper, c.continuous);
    // Continue writes back even an unset or odd paper byte as it was read.
    EXPECT_EQ(config(), record);
  }
}

TEST_F(CvsetupTest, AfterTheUpdateOnlyYMeansContinuousPaper) {
  struct Case {
    char paper;
    const char* paper_keys;  // at the paper question
    std::int16_t continuous;
  };
  // An odd byte of the file is kept by Enter and is neither Y nor N.
  const Case cases[] = {
      {'Y', "<Enter>", 1}, {'N', "<Enter>", 0}, {'X', "<Enter>", 0}, {'X', "y", 1}, {'Y', "n", 0}};
  for (const Case& c : cases) {
    // Names the case by byte and keys, since X and Y each occur twice.
    SCOPED_TRACE(std::string(1, c.paper) + " " + c.paper_keys);
    std::string record = "A?Cxy";
    record[1] = c.paper;
    write_config(record);
    ASSERT_TRUE(
        run_from_menu(std::string("U<Enter><Enter><Enter><Enter>") + c.paper_keys + "<Enter>C"));
    ASSERT_TRUE(pick_visit()) << dump();
    EXPECT_EQ(pick_visit()->continuous_paper, c.continuous);
  }
}

TEST_F(CvsetupTest, AnUnsetDisplayAnswerIsRefused) {
  // Only a record that start-up could not write leaves the display unset.
  write_config("AN?xy");
  // Unlike disk_not_ready, this error must not stop at a prompt that takes a key: U and all six
  // Enters have to reach the menu and the questions.
  machine_.faults.fail(Operation::write, "VIDODOZ.CNF", platform::error_number::file_already_open);
  ASSERT_FALSE(run_from_menu("U<Enter><Enter><Enter><Enter><Enter><Enter>"));
  EXPECT_EQ(text_at(screen(), 17, 65, 77), "INVALID ENTRY") << dump();
}

// Continue and Quit.

TEST_F(CvsetupTest, ContinueWritesTheRecordAndClearsThePreviousPersonsWorkingFiles) {
  // The length is given because the second byte is NUL and would otherwise be dropped.
  const std::string reserved("\x01\x00", 2);
  write_config("C?M" + reserved);
  put_file(0, "TEMP.DAT");
  for (const char* name : {"SKILL.TBL", "TMP.SKL"}) put_file('D', name);
  // These two are controls: only the newly chosen drive D may be cleared, neither A nor C, the
  // drive recorded before.
  put_file('A', "SKILL.TBL");
  put_file('C', "TMP.SKL");
  // Starts as monochrome, so the 0 received later must come from the answer b.
  start_session().display_type = 1;
  ASSERT_TRUE(run_from_menu("U<Enter><Enter><Enter>dnbC"));
  EXPECT_EQ(config(), "DNB" + reserved);
  ASSERT_TRUE(pick_visit());
  EXPECT_EQ(pick_visit()->data_drive, "D");
  EXPECT_EQ(pick_visit()->skill_drive, "D");
  EXPECT_EQ(pick_visit()->continuous_paper, 0);
  EXPECT_EQ(pick_visit()->display_type, 0);
  EXPECT_FALSE(has_file(0, "TEMP.DAT"));
  EXPECT_FALSE(has_file('D', "SKILL.TBL"));
  EXPECT_FALSE(has_file('D', "TMP.SKL"));
  // The probe of drive D creates this file and has to delete it again.
  EXPECT_FALSE(has_file('D', "DRIVE.CNF"));
  EXPECT_TRUE(has_file('A', "SKILL.TBL"));
  EXPECT_TRUE(has_file('C', "TMP.SKL"));
  // D holds no 0.SKL, another file that Continue deletes; its absence must not bring up a disk
  // prompt.
  EXPECT_EQ(row(23).find("Please"), std::string::npos) << dump();
}

TEST_F(CvsetupTest, ContinueDeletesTheOldCatalogFileEvenWhenOthersAreMissing) {
  write_config("ENCxy");
  put_file('E', "0.SKL");
  // The other working files do not exist here, and a failed deletion must not keep the later ones
  // or the hand-over from happening.
  ASSERT_TRUE(run_from_menu("C"));
  EXPECT_FALSE(has_file('E', "0.SKL"));
  EXPECT_TRUE(pick_visit());
}

TEST_F(CvsetupTest, QuitLeavesTheRecordAsItWas) {
  write_config("ANCxy");
  // Every setting is answered anew before Q, so an unchanged record shows that answers are written
  // by Continue and not as they are given.
  ASSERT_TRUE(run_from_menu("U010190BYMQ"));
  EXPECT_EQ(status_, 0);
  EXPECT_EQ(config(), "ANCxy");
  EXPECT_FALSE(pick_visit());
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << dump();
}

// The drive probe.

TEST_F(CvsetupTest, AProbeThatFailsShowsWhyAndAsksForTheDriveAgain) {
  struct Case {
    int error;
    int row;
    int col;
    const char* message;
  };
  // The first two errors are reported as a missing drive, giving INVALID ENTRY in the answer's
  // place. The other two bring up the error handler's own prompt on row 23, after which the probe
  // is not repeated.
  const Case cases[] = {
      {platform::error_number::file_not_found, 13, 65, "INVALID ENTRY"},
      {platform::error_number::too_many_files, 13, 65, "INVALID ENTRY"},
      {platform::error_number::disk_not_ready, 23, 10,
       "Please close the door or put the proper diskette in drive "},
      {platform::error_number::permission_denied, 23, 7,
       "Please remove the write-protect tab from the diskette in drive "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    write_config("ANCxy");
    // The name must match the one probe_drive builds from the typed letter. The fault strikes a
    // single open, so it is armed again before each run.
    machine_.faults.fail(Operation::open, "B:DRIVE.CNF", c.error);
    ASSERT_FALSE(run_from_menu("U<Enter><Enter><Enter>B"));
    const std::string message(c.message);
    EXPECT_EQ(text_at(screen(), c.row, c.col, c.col + static_cast<int>(message.size()) - 1),
              message)
        << dump();
    EXPECT_EQ(text_at(screen(), 24, 27, 51), "Press any key to continue");

    // After the key the drive is asked again with the refused one shown;
    // Enter alone tries it once more.
    machine_.faults.fail(Operation::open, "B:DRIVE.CNF", c.error);
    ASSERT_FALSE(run_from_menu("U<Enter><Enter><Enter>Bx"));
    EXPECT_EQ(text_at(screen(), 13, 65, 78), "B             ") << dump();
    EXPECT_EQ(row(23).find("Please"), std::string::npos);
    EXPECT_EQ(machine_.screen.cursor_row(), 13);
    EXPECT_EQ(machine_.screen.cursor_col(), 65);

    machine_.faults.fail(Operation::open, "B:DRIVE.CNF", c.error);
    // x dismisses the message, the next Enter tries B again and now succeeds, and two more keep
    // paper and display.
    ASSERT_TRUE(run_from_menu("U<Enter><Enter><Enter>Bx<Enter><Enter><Enter>C"));
    ASSERT_TRUE(pick_visit());
    EXPECT_EQ(pick_visit()->data_drive, "B");
    EXPECT_EQ(config(), "BNCxy");
  }
}

TEST_F(CvsetupTest, AnUnsetDriveCannotBeKept) {
  write_config("?NC  ");
  // The unset drive brings the questions up without U. Three Enters keep the date; the fourth
  // meets a drive with nothing to keep.
  ASSERT_FALSE(run_from_menu("<Enter><Enter><Enter><Enter>"));
  EXPECT_EQ(text_at(screen(), 13, 65, 77), "INVALID ENTRY") << dump();
}

// A person selection that cannot be found.

TEST_F(CvsetupTest, AFailedHandOverStartsOverAtTheConfigurationScreen) {
  // A second scenario on the same machine, without CVPICK, so that the hand-over has nowhere to
  // go.
  testing::ProgramScenario without_pick(machine_);
  without_pick.add("CVSETUP", setup::run_cvsetup);
  without_pick.add_start("START", "CVSETUP");
  without_pick.start_session.menu_reached = 1;
  write_config("?NC  ");
  put_file(0, "TEMP.DAT");
  // The first pass asks for the drive at once; the second finds it recorded
  // and shows the menu's instructions instead.
  ASSERT_TRUE(without_pick.run("START", "<Enter><Enter><Enter>A<Enter><Enter>C").keys_ran_out);
  // The record is written and the working files are deleted before the hand-over is tried, so both
  // remain done after it fails.
  EXPECT_EQ(config(), "ANC  ");
  EXPECT_FALSE(has_file(0, "TEMP.DAT"));
  // menu_reached is still 1 on the second pass, so the title stays away.
  EXPECT_EQ(row(1), std::string(80, ' ')) << dump();
  EXPECT_EQ(text_at(screen(), 22, 12, 39), "Move the light bar using the");
  EXPECT_EQ(text_at(screen(), 23, 12, 15), "Hit ");
  EXPECT_EQ(text_at(screen(), 20, 2, 25), "        Continue        ");
}

TEST_F(CvsetupTest, AFailedHandOverAtRunStartShowsTheTitleAgain) {
  testing::ProgramScenario without_pick(machine_);
  without_pick.add("CVSETUP", setup::run_cvsetup);
  write_config("ANC  ");
  // Started directly, with menu_reached unset: x passes the title, C continues, and the failed
  // hand-over leads back to the title with no key left.
  ASSERT_TRUE(without_pick.run("CVSETUP", "xC").keys_ran_out);
  EXPECT_EQ(text_at(screen(), 6, 30, 47), title_letters) << dump();
  EXPECT_EQ(text_at(screen(), 23, 27, 51), "Press any key to continue");
  EXPECT_EQ(machine_.keys_read(), 2u);
}

}  // namespace
}  // namespace vocato
