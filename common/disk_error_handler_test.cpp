/*
 * Runs single file and printer steps under the program's guard with planted faults, and checks
 * what the user sees, which keys are waited for and how the step ends. FailingStep holds the
 * program, the fault planting and the step itself; the tests choose an operation and an error
 * number and queue the keys before running it. The first three tests cover prompts, Ctrl-C and
 * fatal errors for DiskErrorHandler. The later ones cover how long its outcome lasts and how the
 * scopes that change error handling restore what was there.
 */
#include "common/disk_error_handler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/error_guard.h"
#include "common/run_control.h"
#include "common/test_support/program_fixture.h"
#include "common/test_support/screen_text.h"
#include "common/toolkit.h"
#include "platform/platform_error.h"

namespace vocato {
namespace {

using platform::Operation;
using testing::colours_at;
using testing::row_of;
using testing::screen_dump;
using testing::text_at;

// A program with A:DATA.DAT on its data disk and the handler's prompt inputs
// set, about to run one file or printer step that fails.
struct FailingStep {
  explicit FailingStep(bool missing_files_reported) {
    auto& handler = f.ctx.disk_error_handler;
    // The scope object can't be copied, so it is built in place, and only for cases that want
    // missing files reported.
    if (missing_files_reported) reported.emplace(handler);
    handler.disk_prompt_kind = "file";
    handler.disk_prompt_name = "DATA.DAT";
    handler.disk_prompt_drive = "A";
    handler.error_outcome = ErrorOutcome::reported;  // every error sets it afresh
    // Four bytes make exactly one record of the length used in run, so a successful write replaces
    // the whole content.
    testing::write_file(f.machine.drive_dir('A') / "DATA.DAT", "OLD.");
    // Old text on row 23 lets the tests tell whether the handler cleared the row or never touched
    // it.
    f.ctx.toolkit.print_at(23, 1, "OLD MESSAGE", Role::current, LineEnd::no);
  }

  // Runs the step under the guard; `completed` tells whether its body got
  // to the end.
  bool run(Operation operation) {
    switch (operation) {
      case Operation::open:
        return f.ctx.guard.step([&] {
          f.ctx.drives().open("A:DATA.DAT", 4, platform::OpenMode::input);
          // Reached only if the open did not throw, so the flag shows separately from the step's
          // return value that the body finished.
          completed = true;
        });
      case Operation::write: {
        // Opened outside the guard, so the write alone is the step under test.
        platform::RecordFile file =
            f.ctx.drives().open("A:DATA.DAT", 4, platform::OpenMode::random);
        const std::vector<std::uint8_t> news = {'N', 'E', 'W', 'S'};
        return f.ctx.guard.step([&] {
          file.write(1, news);
          completed = true;
        });
      }
      default:
        // Stands for the print operation, the remaining one the tests use.
        return f.ctx.guard.step([&] {
          f.machine.printer->print("HELLO");
          completed = true;
        });
    }
  }

  // The next `times` steps of `operation` on the file (or the printer) fail.
  void fail(Operation operation, int number, int times = 1) {
    f.machine.faults.fail(operation, operation == Operation::print ? "PRN" : "DATA.DAT", number,
                          times);
  }

  // The status the run ended with in the step, or -1 when the step returned.
  int status_of_run_ended_by(Operation operation) {
    try {
      run(operation);
    } catch (const RunEnded& ended) {
      return ended.status;
    }
    // No run ends with -1 here, so a step that returned normally can't be mistaken for one that
    // ended the run.
    return -1;
  }

  // Declared before the reporting scope, because members are destroyed in reverse: the scope
  // writes to the handler in its destructor, so the program must still exist then.
  testing::ProgramFixture f;
  std::optional<ReportMissingFiles> reported;
  bool completed = false;
};

// Each row plants one kind of error and states the whole visible effect: whether the step ran in
// the end, the outcome, the beeps and the prompt. Rows with missing files reported show that this
// setting changes only the missing-file and too-many-files errors; the printer, write-protect and
// drive prompts stay the same.
TEST(DiskErrorHandler, EachErrorKindPromptsThenRetriesSkipsOrReports) {
  const std::string missing = "Please put file DATA.DAT in drive A";
  const std::string printer = "***  Please ready your printer . . .  ***";
  const std::string protect = "Please remove the write-protect tab from the diskette in drive A";
  const std::string door = "Please close the door or put the proper diskette in drive A";
  const struct {
    const char* what;
    Operation operation;
    int number;
    bool missing_files_reported;
    // How many attempts in a row fail before the step can succeed.
    int times;
    // Expected both as the step's return value and as the completed flag.
    bool ran;
    ErrorOutcome outcome;
    int beeps;
    int prompt_col;  // 0: nothing is shown and no key is waited for
    std::string prompt;
  } cases[] = {
      {"printer time-out", Operation::print, 24, false, 1, true, ErrorOutcome::repeated, 0, 19,
       printer},
      {"printer fault", Operation::print, 25, false, 1, true, ErrorOutcome::repeated, 0, 19,
       printer},
      {"out of paper, twice", Operation::print, 27, false, 2, true, ErrorOutcome::repeated, 0, 19,
       printer},
      {"printer error with missing files reported", Operation::print, 27, true, 1, true,
       ErrorOutcome::repeated, 0, 19, printer},
      {"missing file", Operation::open, 53, false, 1, false, ErrorOutcome::skipped, 1, 23, missing},
      {"missing file reported", Operation::open, 53, true, 1, false, ErrorOutcome::reported, 0, 0,
       ""},
      {"already open", Operation::open, 55, false, 1, false, ErrorOutcome::skipped, 0, 0, ""},
      {"already open with missing files reported", Operation::open, 55, true, 1, false,
       ErrorOutcome::skipped, 0, 0, ""},
      {"too many files reported", Operation::open, 67, true, 1, false, ErrorOutcome::reported, 0, 0,
       ""},
      {"write-protected", Operation::write, 70, false, 1, true, ErrorOutcome::repeated, 1, 7,
       protect},
      {"write-protected opening", Operation::open, 70, true, 1, true, ErrorOutcome::repeated, 1, 7,
       protect},
      {"drive not ready", Operation::open, 71, false, 1, true, ErrorOutcome::repeated, 1, 10, door},
      {"drive not ready writing", Operation::write, 71, true, 1, true, ErrorOutcome::repeated, 1,
       10, door},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FailingStep s(c.missing_files_reported);
    auto& f = s.f;
    s.fail(c.operation, c.number, c.times);
    const bool prompts = c.prompt_col != 0;
    // One key for each failure: out of paper twice needs two, since the retry after the first key
    // fails again and prompts anew.
    if (prompts) f.machine.type(std::string(static_cast<std::size_t>(c.times), 'k'));

    EXPECT_EQ(s.run(c.operation), c.ran);
    EXPECT_EQ(s.completed, c.ran);
    EXPECT_EQ(f.ctx.disk_error_handler.error_outcome, c.outcome);
    EXPECT_EQ(f.machine.screen.beeps(), c.beeps * c.times);
    ASSERT_EQ(f.keys.waits(), prompts ? static_cast<std::size_t>(c.times) : 0u);
    for (std::size_t wait = 0; wait < f.keys.waits(); ++wait) {
      // The screen as it stood during that wait; by the time the step returns, the prompt has been
      // erased.
      const auto& at_prompt = f.keys.at_wait(wait);
      // All 80 columns are compared, so a remnant of the old message beside the prompt would fail.
      EXPECT_EQ(text_at(at_prompt, 23, 1, 80), row_of(c.prompt_col, c.prompt))
          << screen_dump(at_prompt);
      EXPECT_EQ(colours_at(at_prompt, 23, c.prompt_col), "14/0");
      EXPECT_EQ(text_at(at_prompt, 24, 1, 80), row_of(27, "Press any key to continue"));
    }
    const auto& screen = f.machine.screen;
    // Blank for the silent cases as well, because the handler clears row 23 before it looks at the
    // error number.
    EXPECT_EQ(text_at(screen, 23, 1, 80), std::string(80, ' ')) << screen_dump(screen);
    EXPECT_EQ(text_at(screen, 24, 1, 80), std::string(80, ' ')) << screen_dump(screen);
    // Only the path through a prompt homes the cursor; the silent branches return before that.
    if (prompts) {
      EXPECT_EQ(screen.cursor_row(), 1);
      EXPECT_EQ(screen.cursor_col(), 1);
    }
    if (c.operation == Operation::print) {
      // The retry runs the whole body again, so the failed attempt must have left nothing on the
      // printer.
      EXPECT_EQ(f.machine.printed(), "HELLO") << "printed once";
    }
    if (c.operation == Operation::write) {
      EXPECT_EQ(testing::read_file(f.machine.drive_dir('A') / "DATA.DAT"), "NEWS");
    }
  }
}

TEST(DiskErrorHandler, CtrlCAtAPromptThatWouldRetryEndsTheRun) {
  // One error from each branch that repeats its step. The missing-file prompt is left out, since
  // it skips after any key.
  const struct {
    Operation operation;
    int number;
  } cases[] = {{Operation::print, 27}, {Operation::write, 70}, {Operation::open, 71}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    FailingStep s(false);
    // The fault would last: only Ctrl-C gets out of the prompt.
    s.fail(c.operation, c.number, 100);
    // The two plain keys each cause a retry that fails again; the third wait receives Ctrl-C and
    // ends the run, which gives the three waits expected below.
    s.f.machine.type("kk<Ctrl-C>");
    EXPECT_EQ(s.status_of_run_ended_by(c.operation), 1);
    EXPECT_FALSE(s.completed);
    EXPECT_EQ(s.f.keys.waits(), 3u);
  }
}

TEST(DiskErrorHandler, UnrecoverableErrorsEndTheRunWithTheFixedMessage) {
  const std::vector<std::string> operating_error = {
      "Operating Error.  Check to see that your",
      "   system is properly installed and ",
      "     use 'Vocato'to start Vocato! ",
  };
  // The device errors print three lines of their own ahead of the three common ones, six in all.
  const auto with_device = [&](const std::string& message) {
    std::vector<std::string> lines = {
        message + " *** on drive B ***",
        "You must attend to this problem by using the backup of the file",
        "    or creating a new usable diskette"};
    lines.insert(lines.end(), operating_error.begin(), operating_error.end());
    return lines;
  };
  const struct {
    const char* what;
    Operation operation;
    int number;
    // Disk full and the bad file name run with reporting on, to show that it doesn't soften them;
    // too many files is fatal only with reporting off.
    bool missing_files_reported;
    std::vector<std::string> lines;
  } cases[] = {
      {"device input/output", Operation::write, 57, false, with_device("*** Device I/O error ***")},
      {"disk full", Operation::write, 61, true, with_device("*** Disk Full error ***")},
      {"media error", Operation::open, 72, false, with_device("*** Disk Media error ***")},
      {"too many files", Operation::open, 67, false, operating_error},
      {"a bad file name", Operation::open, 64, true, operating_error},
      {"an unknown number", Operation::print, 99, false, operating_error},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FailingStep s(c.missing_files_reported);
    auto& f = s.f;
    // The failing file is on A, so a B in the message shows that the letter comes from the prompt
    // input and not from the path.
    f.ctx.disk_error_handler.disk_prompt_drive = "B";
    // Hidden first, so that the visible cursor checked below must be the work of the fatal exit.
    f.ctx.toolkit.hide_cursor();
    s.fail(c.operation, c.number);
    f.machine.type("k");
    EXPECT_EQ(s.status_of_run_ended_by(c.operation), 1);
    EXPECT_FALSE(s.completed);
    EXPECT_EQ(f.keys.waits(), 1u) << "the message stays until a key is pressed";

    // Written from row 24 upwards as each line end scrolls the screen.
    const auto& screen = f.machine.screen;
    // Six lines end up on rows 18 to 23 and three on rows 21 to 23; the last line end leaves row
    // 24 empty.
    const int first_row = 24 - static_cast<int>(c.lines.size());
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(text_at(screen, first_row + static_cast<int>(i), 1, 80), row_of(1, c.lines[i]))
          << screen_dump(screen);
    }
    EXPECT_EQ(text_at(screen, first_row - 1, 1, 80), std::string(80, ' '))
        << "the old row 23 was cleared";
    EXPECT_EQ(text_at(screen, 24, 1, 80), std::string(80, ' '));
    // Only the device message is emphasised, and it is the first line of the six-line form.
    EXPECT_EQ(colours_at(screen, first_row, 1), c.lines.size() == 6 ? "14/0" : "2/0");
    EXPECT_EQ(colours_at(screen, 23, 1), "2/0");
    EXPECT_EQ(screen.cursor_shape(), platform::CursorShape::visible);
    // Text already on the screen doesn't show the colours set last, so one more character is
    // printed with the current ones.
    f.ctx.toolkit.print_at(1, 1, "x", Role::current);
    EXPECT_EQ(colours_at(screen, 1, 1), "7/0") << "the foreground is exit_fg";
  }
}

TEST(DiskErrorHandler, TheHelpProgramSpellsTheStartCommandItsOwnWay) {
  FailingStep s(false);
  s.f.ctx.disk_error_handler.guide_fatal_text = true;
  // Disk full prints the device lines too, but the start command is still the last line and so
  // lands on row 23.
  s.f.machine.faults.fail(Operation::open, "DATA.DAT", 61);
  s.f.machine.type("k");
  EXPECT_THROW(s.run(Operation::open), RunEnded);
  EXPECT_EQ(text_at(s.f.machine.screen, 23, 1, 80), row_of(1, "       use `V' to start Vocato! "));
}

TEST(DiskErrorHandler, ASkippedStepLeavesTheOutcomeUntilTheNextError) {
  FailingStep s(false);
  auto& f = s.f;
  f.machine.faults.fail(Operation::open, "DATA.DAT", 53);
  f.machine.type("k");
  EXPECT_FALSE(s.run(Operation::open));
  EXPECT_EQ(f.ctx.disk_error_handler.error_outcome, ErrorOutcome::skipped);
  // This open succeeds, and success doesn't touch the outcome: it still reads skipped from the
  // step before. A caller that acts on the outcome therefore has to set it back itself.
  EXPECT_TRUE(s.run(Operation::open));
  EXPECT_EQ(f.ctx.disk_error_handler.error_outcome, ErrorOutcome::skipped);
  f.machine.faults.fail(Operation::print, "PRN", 27);
  f.machine.type("k");
  EXPECT_TRUE(s.run(Operation::print));
  EXPECT_EQ(f.ctx.disk_error_handler.error_outcome, ErrorOutcome::repeated);
}

TEST(ReportMissingFiles, PutsBackWhatTheHandlerDidBefore) {
  FailingStep s(false);
  auto& f = s.f;
  auto& handler = f.ctx.disk_error_handler;
  {
    // The inner scope saved true and must restore true. If it simply switched reporting off, the
    // open below would prompt instead of being reported.
    const ReportMissingFiles outer(handler);
    { const ReportMissingFiles inner(handler); }
    f.machine.faults.fail(Operation::open, "DATA.DAT", 53);
    EXPECT_FALSE(s.run(Operation::open));
    EXPECT_EQ(handler.error_outcome, ErrorOutcome::reported) << "still reported after the inner";
  }
  f.machine.faults.fail(Operation::open, "DATA.DAT", 53);
  f.machine.type("k");
  EXPECT_FALSE(s.run(Operation::open));
  EXPECT_EQ(handler.error_outcome, ErrorOutcome::skipped);
  EXPECT_EQ(f.keys.waits(), 1u) << "prompted again once both are gone";
}

// Covers the guard's trap handling: a scope installs another trap for its lifetime, and scopes
// nest, each putting back the trap it replaced.
TEST(ErrorGuard, IgnoreErrorsSkipsSilentlyAndTrapScopePutsTheHandlerBack) {
  FailingStep s(false);
  auto& f = s.f;
  ErrorTrap& handler = f.ctx.disk_error_handler;
  ASSERT_EQ(&f.ctx.guard.installed(), &handler);
  {
    IgnoreErrors ignore;
    const TrapScope scope(f.ctx.guard, ignore);
    EXPECT_EQ(&f.ctx.guard.installed(), &ignore);
    // The list includes 61 and 99, which would end the run under the normal handler; here each one
    // only skips its step.
    for (const int number : {53, 61, 71, 99}) {
      SCOPED_TRACE(number);
      f.machine.faults.fail(Operation::open, "DATA.DAT", number);
      EXPECT_FALSE(s.run(Operation::open));
    }
    {
      IgnoreErrors inner;
      const TrapScope nested(f.ctx.guard, inner);
      EXPECT_EQ(&f.ctx.guard.installed(), &inner);
    }
    EXPECT_EQ(&f.ctx.guard.installed(), &ignore);
  }
  EXPECT_EQ(&f.ctx.guard.installed(), &handler);
  EXPECT_EQ(f.keys.waits(), 0u);
  EXPECT_EQ(f.machine.screen.beeps(), 0);
  // The normal handler would have blanked this row at the first error, so the old text proves it
  // was never called.
  EXPECT_EQ(text_at(f.machine.screen, 23, 1, 11), "OLD MESSAGE") << "nothing was shown";

  // The same number was ignored inside the scope; now it prompts once and the step is repeated.
  f.machine.faults.fail(Operation::open, "DATA.DAT", 71);
  f.machine.type("k");
  EXPECT_TRUE(s.run(Operation::open));
  EXPECT_EQ(f.keys.waits(), 1u) << "the handler prompts again";
}

}  // namespace
}  // namespace vocato
