// Runs vocato in a real terminal (a tmux pane) from the first screen through
// configuration, person and catalog choice to the main menu and out again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/curses/test_support/tmux_pane.h"
#include "sample_home.h"
#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;
using tmux_test::shell_quote;

// Common ground of the terminal tests. SetUp() finds the terminal type, start() opens the pane,
// and step() then drives the program by sending keys and waiting for text, so no test depends on
// fixed delays. A test prepares files in home_ before it calls start().
class TerminalRun : public ::testing::Test {
 protected:
  // GTEST_SKIP returns from SetUp() and keeps the test body from running, so a machine without
  // tmux or a fitting terminfo entry reports skipped tests, not failed ones.
  void SetUp() override {
    if (!tmux_test::tmux_installed()) GTEST_SKIP() << "tmux not installed";
    term_ = tmux_test::tmux_terminal_type();
    if (term_.empty()) GTEST_SKIP() << "no tmux-256color or screen-256color terminfo entry";
  }

  // vocato in the pane; its process id goes to a file (exec keeps it), and
  // the shell around it keeps the terminal modes from before and after. A
  // run ended by a fault signal leaves no core file behind.
  void start() {
    // The paths are quoted one by one here, and the whole text once more for sh -c below. That
    // second quoting leaves $$ to the inner shell; expanded by the outer one it would name the
    // wrong process.
    const std::string vocato =
        "ulimit -c 0; echo $$ > " + shell_quote((home_.path() / "pid").string()) + "; exec " +
        shell_quote(VOCATO_BINARY) + " --home " + shell_quote((home_.path() / "home").string());
    // The exit line is printed before the second stty, so seeing VOCATO-EXIT does not yet mean
    // that "after" is written. The sleep keeps the pane open long enough for its screen and modes
    // to be read.
    const std::string command = "stty -g > " + shell_quote((home_.path() / "before").string()) +
                                "; sh -c " + shell_quote(vocato) +
                                "; echo \"VOCATO-EXIT $?\"; stty -g > " +
                                shell_quote((home_.path() / "after").string()) + "; sleep 60";
    // When a test calls start() a second time, emplace destroys the old pane before it builds the
    // new one; home_ and its files stay.
    pane_.emplace(home_.path(), ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                  term_, command);
  }

  // Starts the program and goes to CVBUILD's format menu for the sample
  // person LEE, through the title, Continue and the person's catalogs.
  void start_at_the_formats() {
    start();
    // An ASSERT that fails inside step() only leaves step(). The wrapper ends this function too;
    // without it the remaining keys would go to a screen that does not expect them.
    ASSERT_NO_FATAL_FAILURE(step("", "Press any key to continue"));
    ASSERT_NO_FATAL_FAILURE(step("Space", "Continue"));
    ASSERT_NO_FATAL_FAILURE(step("C", "Filenames:", true));
    ASSERT_NO_FATAL_FAILURE(step("S", "LEE", true));
    ASSERT_NO_FATAL_FAILURE(step("Enter", "Available Catalogs:"));
    ASSERT_NO_FATAL_FAILURE(step("C", "Main Menu", true));
    ASSERT_NO_FATAL_FAILURE(step("P", "There are three resume formats available:", true));
  }

  // For use after the first start() of a test: the wait asks only for a file with content, which a
  // file left by an earlier run would satisfy at once.
  pid_t vocato_pid() const {
    // EXPECT, since ASSERT returns without a value and so needs a void function. If the file stays
    // empty, stoi below throws and the test fails there.
    EXPECT_TRUE(tmux_test::wait_until([&] { return !read_file(home_.path() / "pid").empty(); }));
    // stoi stops at the line feed that echo put after the number.
    return std::stoi(read_file(home_.path() / "pid"));
  }

  // The shell after the run: normal screen, cursor shown, modes as before.
  void expect_terminal_restored() const {
    // Callers wait for the VOCATO-EXIT line first, so these are the modes left by the ended
    // program and not those of a running one.
    EXPECT_EQ(pane_->pane_modes(), "1 0");
    // The redirection creates the file empty before stty fills it, so the wait is for content and
    // not for existence.
    ASSERT_TRUE(tmux_test::wait_until([&] { return !read_file(home_.path() / "after").empty(); }));
    EXPECT_EQ(read_file(home_.path() / "after"), read_file(home_.path() / "before"));
  }

  // Sends keys and waits for `text` to appear.
  void step(const std::string& keys, const std::string& text, bool literal = false) {
    // Literal keys are typed character by character, so "SUYC" is four keystrokes, while the
    // others are key names such as Enter or PageDown. With empty keys nothing is sent and the step
    // is a pure wait.
    if (!keys.empty()) pane_->send_keys(keys, literal);
    ASSERT_TRUE(pane_->wait_for_text(text)) << "waiting for '" << text << "'\n"
                                            << pane_->screen_text();
  }

  // From the title of a first run to the main menu: the configuration
  // (date kept, drive A, single sheets, colour kept), a new person `name`
  // filed as `file_name`, and the catalogs as they are.
  void make_person(const std::string& name, const std::string& file_name) {
    // This path holds only for a home without a configuration; on a later run the same Space leads
    // straight to the Continue menu, as in start_at_the_formats().
    ASSERT_NO_FATAL_FAILURE(step("Space", "S Y S T E M  C O N F I G U R A T I O N"));
    // These keys go out without a wait between them, because the form is already on the screen;
    // the next wait is at the Enter that ends it.
    for (const char* key : {"Enter", "Enter", "Enter"}) pane_->send_keys(key);
    pane_->send_keys("an", true);
    ASSERT_NO_FATAL_FAILURE(step("Enter", "Continue"));
    ASSERT_NO_FATAL_FAILURE(step("C", "Filenames:", true));
    ASSERT_NO_FATAL_FAILURE(step("S", "New File", true));
    // With no person filed yet, Enter takes New File. Once there is one, the same keys open that
    // person, so this function serves only for the first person of a home.
    ASSERT_NO_FATAL_FAILURE(step("Enter", "Enter Name EXACTLY"));
    pane_->send_keys(name, true);
    ASSERT_NO_FATAL_FAILURE(step("Enter", "Enter Name for future file retrieval"));
    pane_->send_keys(file_name, true);
    ASSERT_NO_FATAL_FAILURE(step("Enter", "Available Catalogs:"));
    ASSERT_NO_FATAL_FAILURE(step("C", "Main Menu", true));
  }

  // Declared before pane_, and so destroyed after it: the pane goes first, while the directory its
  // shell writes into still exists.
  ScratchDirectory home_;
  std::string term_;
  // Empty until start(), because the pane needs term_ from SetUp() and a test may have to fill the
  // home before the program runs.
  std::optional<tmux_test::TmuxPane> pane_;
};

// The shortest complete path through a fresh home. Besides the texts it checks what a headless run
// cannot show: real colours, the cursor and the screen given back at the end.
TEST_F(TerminalRun, FirstRunReachesTheMainMenuAndQuits) {
  start();
  ASSERT_NO_FATAL_FAILURE(step("", "Press any key to continue"));
  const std::string title = pane_->screen_text();
  EXPECT_NE(title.find("╔"), std::string::npos) << title;
  EXPECT_NE(title.find("V o c a t o !"), std::string::npos) << title;

  ASSERT_NO_FATAL_FAILURE(make_person("Ann Lee", "LEE"));

  const std::string menu = pane_->screen_text();
  EXPECT_NE(menu.find("For Ann Lee"), std::string::npos) << menu;
  EXPECT_NE(menu.find("F1 for HELP"), std::string::npos) << menu;
  // The light bar on the first item: yellow on red.
  const auto rows = pane_->capture_with_colours();
  // The size checks guard the indexing below. Both indexes count from 0, so [8][25] is the ninth
  // line and the 26th column.
  ASSERT_GE(rows.size(), 9u);
  ASSERT_GE(rows[8].size(), 26u);
  EXPECT_EQ(rows[8][25].text, "A");
  EXPECT_EQ(rows[8][25].fg, 11);
  EXPECT_EQ(rows[8][25].bg, 1);

  ASSERT_NO_FATAL_FAILURE(step("Q", "VOCATO-EXIT 0", true));
  EXPECT_EQ(pane_->pane_modes(), "1 0") << "cursor visible, normal screen after the run";
  EXPECT_TRUE(fs::exists(home_.path() / "home" / "A" / "LEE.DMO"));
}

// A new person's history typed into the forms, saved, and shown again by
// the next run.
TEST_F(TerminalRun, AHistoryTypedSavedAndReopened) {
  // The first of two runs on one home. What this one saves is what the second must find.
  start();
  ASSERT_NO_FATAL_FAILURE(step("", "Press any key to continue"));
  ASSERT_NO_FATAL_FAILURE(make_person("Ann Lee", "LEE"));
  ASSERT_NO_FATAL_FAILURE(step("A", "Vocato!  Add/Update", true));
  ASSERT_NO_FATAL_FAILURE(step("A", "Forward Page", true));
  EXPECT_NE(pane_->screen_text().find("DEMOGRAPHICS"), std::string::npos) << pane_->screen_text();
  // The leading U is a command to the page and not part of the text; the street itself begins with
  // 418, as the search in the second run shows.
  pane_->send_keys("U418 Oak Street", true);
  pane_->send_keys("Enter");
  pane_->send_keys("Springfield", true);
  pane_->send_keys("End");
  ASSERT_NO_FATAL_FAILURE(step("F", "HIGH SCHOOL EDUCATION", true));
  // With the single F before it this makes five pages forward, the 5 that is taken from 45 in the
  // count further down.
  ASSERT_NO_FATAL_FAILURE(step("FFFF", "OTHER TRAINING", true));
  pane_->send_keys("U05First aid course", true);
  pane_->send_keys("Enter");
  pane_->send_keys("typing", true);
  pane_->send_keys("End");
  // The other 40 pages of every form, to the section list.
  ASSERT_NO_FATAL_FAILURE(step(std::string(45 - 5, 'F'), "Personal History Sections List", true));
  // Up and Enter leave the section list. After typing, the way out leads through the Save/Abort
  // menu.
  pane_->send_keys("Up");
  ASSERT_NO_FATAL_FAILURE(step("Enter", "Save/Abort Menu"));
  ASSERT_NO_FATAL_FAILURE(step("S", "Add/Update Personal History", true));
  ASSERT_NO_FATAL_FAILURE(step("Q", "Main Menu", true));
  ASSERT_NO_FATAL_FAILURE(step("Q", "VOCATO-EXIT 0", true));
  // Looked for only after the exit line, when the program can no longer create or remove files.
  EXPECT_FALSE(fs::exists(home_.path() / "home" / "SYSTEM" / "TEMP.DAT"));
  EXPECT_EQ(fs::file_size(home_.path() / "home" / "A" / "LEE.OMN"), 128u);

  // Same home, new process: Space now leads to Continue, and no configuration is asked for.
  start();
  ASSERT_NO_FATAL_FAILURE(step("", "Press any key to continue"));
  ASSERT_NO_FATAL_FAILURE(step("Space", "Continue"));
  ASSERT_NO_FATAL_FAILURE(step("C", "Filenames:", true));
  pane_->send_keys("S", true);
  ASSERT_NO_FATAL_FAILURE(step("Enter", "Available Catalogs:"));
  ASSERT_NO_FATAL_FAILURE(step("C", "Main Menu", true));
  ASSERT_NO_FATAL_FAILURE(step("A", "Vocato!  Add/Update", true));
  // A saved history makes the same key open the section list, where the first run went straight
  // into the forms.
  ASSERT_NO_FATAL_FAILURE(step("A", "Personal History Sections List", true));
  for (int k = 0; k < 4; ++k) pane_->send_keys("Down");
  ASSERT_NO_FATAL_FAILURE(step("Enter", "First aid course"));
  // Typed in small letters and shown in capitals, so the search has to be for the capitals.
  EXPECT_NE(pane_->screen_text().find("TYPING"), std::string::npos) << pane_->screen_text();
  EXPECT_EQ(pane_->screen_text().find("418 Oak"), std::string::npos) << "the training page alone";
  ASSERT_NO_FATAL_FAILURE(step("Q", "Personal History Sections List", true));
  // Nothing was changed in this run, so the keys that led to the Save/Abort menu before now go
  // straight back.
  pane_->send_keys("Up");
  ASSERT_NO_FATAL_FAILURE(step("Enter", "Add/Update Personal History"));
  ASSERT_NO_FATAL_FAILURE(step("Q", "Main Menu", true));
  ASSERT_NO_FATAL_FAILURE(step("Q", "VOCATO-EXIT 0", true));
}

// Duties typed as one sentence in a real terminal go on from line to line
// with whole words on each.
TEST_F(TerminalRun, ASentenceTypedAcrossTheDutiesLinesKeepsItsWords) {
  start();
  ASSERT_NO_FATAL_FAILURE(step("", "Press any key to continue"));
  ASSERT_NO_FATAL_FAILURE(make_person("Ann Lee", "LEE"));
  ASSERT_NO_FATAL_FAILURE(step("A", "Vocato!  Add/Update", true));
  ASSERT_NO_FATAL_FAILURE(step("A", "DEMOGRAPHICS", true));
  // Past the pages of sections 1 to 6 to the present position.
  ASSERT_NO_FATAL_FAILURE(step(std::string(14, 'F'), "PRESENT POSITION, PAGE 1 OF 2", true));
  // No Enter follows the digits: a full field passes the typing on to the next. Only the title,
  // which does not fill its field, needs the Enter below.
  pane_->send_keys("U0319Office manager", true);
  pane_->send_keys("Enter");
  pane_->send_keys("Acme Supply", true);
  // Street to extension left blank, then contact, hours, people, type, supervision.
  for (int k = 0; k < 8; ++k) pane_->send_keys("Enter");
  // These characters and the two below fill the five fields from contact to supervision, again
  // without an Enter, so one character more or less would shift everything typed after it.
  pane_->send_keys("Y4003", true);
  pane_->send_keys("13", true);
  // Sent without an Enter and longer than two duties lines, so each line break in the result is
  // the form's own.
  pane_->send_keys(
      "Ran the billing office of fourteen hospitals, chose and installed new billing software, "
      "trained twelve clerks in its use and renegotiated every vendor contract.",
      true);
  ASSERT_NO_FATAL_FAILURE(step("End", "Forward Page"));
  ASSERT_TRUE(pane_->wait_for_text("vendor contract.")) << pane_->screen_text();
  std::vector<std::string> rows;
  std::istringstream screen(pane_->screen_text());
  for (std::string row; std::getline(screen, row);) rows.push_back(row);
  ASSERT_GE(rows.size(), 18u) << pane_->screen_text();
  // Takes a screen line counted from 1 and cuts out the 57 columns of the field, which begin after
  // 12 others. The offsets count bytes, so they match columns only where the row is plain ASCII.
  const auto duties_line = [&](std::size_t row) {
    const std::string& text = rows[row - 1];
    // substr throws when it starts past the end of the text, so a shorter row counts as an empty
    // line.
    std::string line = text.size() > 12 ? text.substr(12, 57) : std::string();
    // On a line of blanks find_last_not_of gives npos, and npos + 1 is 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
  };
  // This line has 55 characters, and a blank with "installed" would make 65, over the 57. The next
  // has 56, and "its" would bring it to 60, so it too moves down whole.
  EXPECT_EQ(duties_line(16), "Ran the billing office of fourteen hospitals, chose and")
      << pane_->screen_text();
  EXPECT_EQ(duties_line(17), "installed new billing software, trained twelve clerks in");
  EXPECT_EQ(duties_line(18), "its use and renegotiated every vendor contract.");

  ASSERT_NO_FATAL_FAILURE(step("Q", "Personal History Sections List", true));
  pane_->send_keys("Up");
  ASSERT_NO_FATAL_FAILURE(step("Enter", "Save/Abort Menu"));
  // Aborting is enough, since the wrapping has been checked on the screen and no file is looked
  // at.
  ASSERT_NO_FATAL_FAILURE(step("A", "Add/Update Personal History", true));
  ASSERT_NO_FATAL_FAILURE(step("Q", "Main Menu", true));
  ASSERT_NO_FATAL_FAILURE(step("Q", "VOCATO-EXIT 0", true));
}

// Follows accented letters both ways: UTF-8 from the keyboard, one byte each in the person's file,
// and UTF-8 again on the screen.
TEST_F(TerminalRun, AccentsTypedAtTheKeyboard) {
  start();
  ASSERT_NO_FATAL_FAILURE(step("", "Press any key to continue"));
  ASSERT_NO_FATAL_FAILURE(make_person("Zoë Ångström", "ZOE"));
  EXPECT_NE(pane_->screen_text().find("For Zoë Ångström"), std::string::npos)
      << pane_->screen_text();
  ASSERT_NO_FATAL_FAILURE(step("Q", "VOCATO-EXIT 0", true));
  const std::string header = read_file(home_.path() / "home" / "A" / "ZOE.DMO");
  ASSERT_EQ(header.size(), 512u);
  // The name starts at byte 14 and takes 12 bytes, one for each character, where its UTF-8 form
  // has 15 because ë, Å and ö need two each. Each hex escape ends at the next character that is no
  // hex digit, here a blank, n and m.
  EXPECT_EQ(header.substr(14, 12), "Zo\x89 \x8Fngstr\x94m");
}

// A signal and the name its case gets. The name becomes part of the test's name, so within one
// list it must be unique and made of letters and digits.
struct EndingSignal {
  const char* name;
  int number;
};

// Names the case in test output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const EndingSignal& signal, std::ostream* out) {
  *out << signal.name;
}

// Adds the parameter to the terminal fixture, so the signal cases use the same pane helpers. Both
// lists below run the one TEST_P of this class.
class TerminalSignal : public TerminalRun, public ::testing::WithParamInterface<EndingSignal> {};

// The title is awaited before the kill, so the signal meets a program that has already taken over
// the terminal and has something to give back.
TEST_P(TerminalSignal, EndsTheRunWithTheTerminalAsItWas) {
  start();
  ASSERT_NO_FATAL_FAILURE(step("", "Press any key to continue"));
  ASSERT_EQ(::kill(vocato_pid(), GetParam().number), 0);
  // A shell reports a child ended by signal n as 128 + n, for example 143 for SIGTERM, which is
  // 15. The text is the same if the program exits with that status itself, so this line does not
  // tell the two apart.
  ASSERT_NO_FATAL_FAILURE(step("", "VOCATO-EXIT " + std::to_string(128 + GetParam().number)));
  expect_terminal_restored();
}

// The lambda puts the signal's name in place of a running number, so a failing case reads as INT
// or TERM. The values are set at run time because SIGRTMIN need not be a compile-time constant.
INSTANTIATE_TEST_SUITE_P(
    Signals, TerminalSignal,
    ::testing::Values(EndingSignal{"INT", SIGINT}, EndingSignal{"TERM", SIGTERM},
                      EndingSignal{"HUP", SIGHUP}, EndingSignal{"QUIT", SIGQUIT},
                      EndingSignal{"PIPE", SIGPIPE}, EndingSignal{"ALRM", SIGALRM},
                      EndingSignal{"USR1", SIGUSR1}, EndingSignal{"USR2", SIGUSR2},
                      EndingSignal{"VTALRM", SIGVTALRM}, EndingSignal{"RTMIN", SIGRTMIN}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// The signals a fault raises, sent here by kill: the process ends by the
// signal itself, as a real fault would end it, with the terminal given back.
INSTANTIATE_TEST_SUITE_P(FaultSignals, TerminalSignal,
                         ::testing::Values(EndingSignal{"ABRT", SIGABRT},
                                           EndingSignal{"SEGV", SIGSEGV},
                                           EndingSignal{"BUS", SIGBUS}, EndingSignal{"FPE", SIGFPE},
                                           EndingSignal{"ILL", SIGILL},
                                           EndingSignal{"TRAP", SIGTRAP},
                                           EndingSignal{"SYS", SIGSYS}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

// The default action of SIGXFSZ would end the process, so merely getting on to the next screen
// shows that the signal was ignored.
TEST_F(TerminalRun, AFileSizeSignalIsIgnored) {
  start();
  ASSERT_NO_FATAL_FAILURE(step("", "Press any key to continue"));
  ASSERT_EQ(::kill(vocato_pid(), SIGXFSZ), 0);
  // A key that brings up a new screen proves that the program still runs and reads input; the old
  // title alone could be what a dead one left behind.
  ASSERT_NO_FATAL_FAILURE(step("Space", "S Y S T E M  C O N F I G U R A T I O N"));
  ASSERT_EQ(::kill(vocato_pid(), SIGTERM), 0);
  ASSERT_NO_FATAL_FAILURE(step("", "VOCATO-EXIT 143"));
  expect_terminal_restored();
}

// The first run stays at its title and holds the home while a headless one tries to use it. The
// refusal has to name the holder's process id, and the first run must then still answer keys.
TEST_F(TerminalRun, ASecondRunOnTheHomeIsRefusedAndTheFirstGoesOn) {
  start();
  ASSERT_NO_FATAL_FAILURE(step("", "Press any key to continue"));
  // The second run ends before run_headless returns, so its status and error text are complete
  // here.
  const HeadlessRun second = run_headless(home_, "<Space>Q");
  EXPECT_EQ(second.result.status, 2);
  EXPECT_NE(second.result.error_output.find("in use by process " + std::to_string(vocato_pid())),
            std::string::npos)
      << second.result.error_output;
  ASSERT_NO_FATAL_FAILURE(step("Space", "S Y S T E M  C O N F I G U R A T I O N"));
  ASSERT_EQ(::kill(vocato_pid(), SIGTERM), 0);
  ASSERT_NO_FATAL_FAILURE(step("", "VOCATO-EXIT 143"));
  expect_terminal_restored();
}

// From the main menu to an exported résumé in each of the three formats,
// for the sample person whose files were written byte by byte.
TEST_F(TerminalRun, EachFormatComposedShownAndExported) {
  // Done before the pane starts, because it runs the program on the same home, and a home in use
  // is refused.
  ASSERT_EQ(make_sample_home(home_).status, 0);
  const fs::path drive = home_.path() / "home" / "A";
  ASSERT_NO_FATAL_FAILURE(start_at_the_formats());

  // What differs between the formats; the loop below is the same for all three and starts each
  // round at the format menu.
  struct Format {
    const char* keys;  // from the format letter to the résumé on the screen
    const char* title;
    const char* file;
    const char* text;  // a line only this format's résumé holds
    // Must be missing from the first page, or the wait after PageDown would prove nothing. The
    // colon matters: without it ACCOMPLISHMENTS would also match that format's title.
    const char* second_page;
  };
  // The last letter of a choice sets the objective's heading: C gives CAREER OBJECTIVE and J gives
  // JOB OBJECTIVE. The targeted keys stop at the typed skill, and their C follows in the loop.
  const Format formats[] = {
      {"SUYC", "STANDARD RESUME FORMAT", "STD", "CAREER OBJECTIVE:", "EDUCATION:"},
      {"AUYJ", "ACCOMPLISHMENTS RESUME FORMAT", "ACC", "JOB OBJECTIVE:", "ACCOMPLISHMENTS:"},
      {"TUYstaff training", "TARGETED RESUME FORMAT", "TGT", "in STAFF TRAINING",
       "ACCOMPLISHMENTS:"},
  };
  for (const Format& format : formats) {
    // Adds the format's title to any failure in this round, since the lines are the same for all
    // three.
    SCOPED_TRACE(format.title);
    pane_->send_keys(format.keys, true);
    // The targeted format asks for skills first. The first Enter ends the typed one and the other
    // two pass over blank lines; then Y confirms and C chooses the objective.
    if (std::string(format.keys).front() == 'T') {
      ASSERT_NO_FATAL_FAILURE(step("", "Please enter your Targeted Skills below:"));
      for (int i = 0; i < 3; ++i) pane_->send_keys("Enter");
      ASSERT_NO_FATAL_FAILURE(step("", "Are you sure?"));
      pane_->send_keys("YC", true);
    }
    ASSERT_NO_FATAL_FAILURE(step("", "Forward Page"));
    ASSERT_NO_FATAL_FAILURE(step("", format.title));
    ASSERT_NO_FATAL_FAILURE(step("", "LEE B. EXAMPLE"));
    ASSERT_NO_FATAL_FAILURE(step("PageDown", format.second_page));
    ASSERT_NO_FATAL_FAILURE(step("Q", "word processing purposes", true));
    ASSERT_NO_FATAL_FAILURE(step("Y", "Enter a file name", true));
    pane_->send_keys(format.file, true);
    // The name is typed without an ending, and the program adds .RES. The file is read only after
    // this message and the return to the menu.
    ASSERT_NO_FATAL_FAILURE(
        step("Enter", std::string("Your editing file will be: ") + format.file + ".RES"));
    // Back at the format menu, which is where the next round's keys have to start.
    ASSERT_NO_FATAL_FAILURE(step("Space", "There are three resume formats available:"));
    const std::string exported = read_file(drive / (std::string(format.file) + ".RES"));
    EXPECT_NE(exported.find(format.text), std::string::npos) << exported;
    EXPECT_NE(exported.find("2019-Present: Operations Manager"), std::string::npos);
  }
  ASSERT_NO_FATAL_FAILURE(step("Q", "Main Menu", true));
  ASSERT_NO_FATAL_FAILURE(step("Q", "VOCATO-EXIT 0", true));
  EXPECT_FALSE(fs::exists(home_.path() / "home" / "SYSTEM" / "RESTEXT.DAT"));
}

TEST_F(TerminalRun, EveryKindExportedInATerminal) {
  // The added line must end with a line feed. It asks for five kinds, of which res is announced by
  // itself and the other four in the "Also written" line.
  ASSERT_EQ(make_sample_home(home_, "export = res pdf htm md txt\n").status, 0);
  const fs::path drive = home_.path() / "home" / "A";
  ASSERT_NO_FATAL_FAILURE(start_at_the_formats());
  pane_->send_keys("SUYC", true);
  ASSERT_NO_FATAL_FAILURE(step("", "Forward Page"));
  ASSERT_NO_FATAL_FAILURE(step("Q", "word processing purposes", true));
  ASSERT_NO_FATAL_FAILURE(step("Y", "Enter a file name", true));
  pane_->send_keys("all", true);
  ASSERT_NO_FATAL_FAILURE(step("Enter", "Your editing file will be: ALL.RES"));
  ASSERT_NO_FATAL_FAILURE(step("", "Also written: ALL.PDF  ALL.HTM  ALL.MD  ALL.TXT"));
  ASSERT_NO_FATAL_FAILURE(step("", "They are in "));
  ASSERT_NO_FATAL_FAILURE(step("Space", "There are three resume formats available:"));
  EXPECT_NE(read_file(drive / "ALL.RES").find("LEE B. EXAMPLE"), std::string::npos);
  // For the PDF only the opening signature is checked, since its text need not be readable in the
  // raw bytes; the other kinds are checked for the person's name.
  EXPECT_TRUE(read_file(drive / "ALL.PDF").starts_with("%PDF-"));
  EXPECT_NE(read_file(drive / "ALL.HTM").find("<h1>LEE B. EXAMPLE</h1>"), std::string::npos);
  EXPECT_TRUE(read_file(drive / "ALL.MD").starts_with("# LEE B. EXAMPLE\n"));
  EXPECT_TRUE(read_file(drive / "ALL.TXT").starts_with("LEE B. EXAMPLE\n"));
  ASSERT_NO_FATAL_FAILURE(step("Q", "Main Menu", true));
  ASSERT_NO_FATAL_FAILURE(step("Q", "VOCATO-EXIT 0", true));
}

// Two branches of the main menu in one run, each left with Q back to that menu, so the second
// starts where the first did.
TEST_F(TerminalRun, CatalogAndHelpFromTheMainMenu) {
  start();
  ASSERT_NO_FATAL_FAILURE(step("", "Press any key to continue"));
  ASSERT_NO_FATAL_FAILURE(make_person("Ann Lee", "LEE"));

  ASSERT_NO_FATAL_FAILURE(step("S", "Vocato!  Catalog", true));
  ASSERT_NO_FATAL_FAILURE(step("PageDown", "User Catalog"));
  ASSERT_NO_FATAL_FAILURE(step("U", "User Catalog", true));
  pane_->send_keys("juggling", true);
  ASSERT_NO_FATAL_FAILURE(step("End", "JUGGLING"));
  ASSERT_NO_FATAL_FAILURE(step("Q", "Main Menu", true));
  // Read while the program is still running, so the catalog has to be written by the time its
  // screen is left and not just at the end of the run.
  EXPECT_NE(read_file(home_.path() / "home" / "A" / "LEE.CAT").find("JUGGLING"), std::string::npos);

  ASSERT_NO_FATAL_FAILURE(step("H", "Vocato!   Help", true));
  ASSERT_NO_FATAL_FAILURE(step("R", "Forward Page", true));
  ASSERT_NO_FATAL_FAILURE(step("Q", "Review Lee B. Example", true));
  ASSERT_NO_FATAL_FAILURE(step("H", "Press any key to continue", true));
  ASSERT_NO_FATAL_FAILURE(step("Space", "How to get Help"));
  ASSERT_NO_FATAL_FAILURE(step("Q", "Main Menu", true));
  ASSERT_NO_FATAL_FAILURE(step("Q", "VOCATO-EXIT 0", true));
}

}  // namespace
}  // namespace vocato::testing
