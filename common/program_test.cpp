/*
 * Runs small made-up programs through run_system and ProgramContext on a simulated machine, to
 * check how one program hands over to the next and how a run ends. Test programs receive nothing
 * but the session block and the system, so the hand-over pair reports what it saw through
 * variables at namespace scope, which the first test resets for each case. Other tests call a
 * context method directly and look at the prompt, the trap or the exception that comes out.
 */
#include "common/program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/test_support/program_fixture.h"
#include "common/test_support/screen_text.h"
#include "platform/platform_error.h"

namespace vocato {
namespace {

using testing::screen_dump;
using testing::text_at;

// One text for the ten compared fields, so a failure shows the whole block at once. A field added
// to SessionBlock is not compared until it is added here. The brackets make the trailing blanks of
// resume_name_line visible.
std::string fields_of(const SessionBlock& s) {
  std::ostringstream out;
  out << "data_drive=" << s.data_drive << " skill_drive=" << s.skill_drive
      << " continuous_paper=" << s.continuous_paper << " display_type=" << s.display_type
      << " file_name=" << s.file_name << " person_name=" << s.person_name
      << " menu_reached=" << s.menu_reached << " skill_count=" << s.skill_count
      << " resume_name_line=[" << s.resume_name_line
      << "] resume_format_title=" << s.resume_format_title;
  return out.str();
}

// What the programs of a run leave and find.
SessionBlock left_by_first;
SessionBlock found_by_second;
bool first_went_on = false;
int second_runs = 0;
std::uint8_t second_bar_bg = 0;
platform::DisplayMode second_mode = platform::DisplayMode::colour;

// The block is filled before the context is built, because the context takes its colour scheme and
// screen mode from display_type at that moment.
void first_program(SessionBlock& session, SystemContext& system) {
  session = left_by_first;
  ProgramContext ctx(session, system);
  ctx.hand_over("SECOND");
  first_went_on = true;
}

// Notes the block before it builds a context, then returns normally, which ends the run with
// status 0.
void second_program(SessionBlock& session, SystemContext& system) {
  found_by_second = session;
  ++second_runs;
  const ProgramContext ctx(session, system);
  second_bar_bg = ctx.scheme.bar_bg;
  second_mode = system.platform.screen.display_mode();
}

TEST(HandOver, TheNextProgramStartsWithTheSessionBlockAsItWasLeft) {
  SessionBlock full;
  full.data_drive = "C";
  full.skill_drive = "C";
  full.continuous_paper = 1;
  full.display_type = 1;
  full.file_name = "SMITH";
  full.person_name = "John Smith";
  full.menu_reached = 1;
  full.skill_count = 37;
  full.resume_name_line = "John Smith" + std::string(21, ' ');
  full.resume_format_title = "STANDARD RESUME FORMAT";
  SessionBlock extremes;
  extremes.data_drive = "E";
  extremes.skill_drive = "A";
  extremes.display_type = 0;
  extremes.file_name = "12345678";
  extremes.person_name = std::string("Jos\x82 ") + std::string(60, 'Q');
  // This and menu_reached sit at the two ends of the 16-bit range, to show that a hand-over does
  // not clip or convert numbers.
  extremes.skill_count = -32768;
  extremes.menu_reached = 32767;
  extremes.resume_name_line = std::string(40, 'N');
  extremes.resume_format_title = "TARGETED RESUME FORMAT";

  const struct {
    const char* what;
    SessionBlock block;
    std::uint8_t bar_bg;
    platform::DisplayMode mode;
  } cases[] = {
      {"empty", SessionBlock{}, 4, platform::DisplayMode::colour},
      {"every field set", full, 7, platform::DisplayMode::monochrome},
      {"extremes", extremes, 4, platform::DisplayMode::colour},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts the machine in monochrome, so the colour cases pass only if a context switches the
    // mode.
    testing::ProgramFixture f(1);
    f.programs.add("FIRST", first_program);
    f.programs.add("SECOND", second_program);
    left_by_first = c.block;
    found_by_second = SessionBlock{};
    first_went_on = false;
    second_runs = 0;

    EXPECT_EQ(run_system(f.system, "FIRST"), 0);
    EXPECT_EQ(fields_of(found_by_second), fields_of(c.block));
    EXPECT_FALSE(first_went_on) << "a hand-over that finds its program does not return";
    EXPECT_EQ(second_runs, 1);
    EXPECT_EQ(second_bar_bg, c.bar_bg) << "the scheme comes from the display_type handed over";
    EXPECT_EQ(second_mode, c.mode);
  }
}

TEST(HandOver, AProgramThatCannotBeFoundShowsTheMissingFilePromptAndReturns) {
  testing::ProgramFixture f;
  f.ctx.disk_error_handler.disk_prompt_name = "System Disk #1";
  // Answers the prompt that the failed lookup brings; no HandOver is thrown, so control comes back
  // to the checks below.
  f.machine.type("k");
  f.ctx.hand_over("CVGONE");

  ASSERT_EQ(f.keys.waits(), 1u);
  const auto& at_prompt = f.keys.at_wait(0);
  EXPECT_EQ(text_at(at_prompt, 23, 1, 80),
            std::string(22, ' ') + "Please put  System Disk #1 in drive " + std::string(22, ' '))
      << screen_dump(at_prompt);
  EXPECT_EQ(text_at(at_prompt, 24, 27, 51), "Press any key to continue");
  EXPECT_EQ(f.machine.screen.beeps(), 1);
  EXPECT_EQ(f.ctx.disk_error_handler.error_outcome, ErrorOutcome::skipped);
  EXPECT_EQ(text_at(f.machine.screen, 23, 1, 80), std::string(80, ' '));
}

TEST(HandOver, AMissingProgramIsSilentUnderIgnoreErrorsOrWhenReported) {
  {
    testing::ProgramFixture f;
    IgnoreErrors ignore;
    // Puts ignore in the place of the context's own trap until the block ends.
    const TrapScope scope(f.ctx.guard, ignore);
    f.ctx.hand_over("CVGONE");
    EXPECT_EQ(f.keys.waits(), 0u);
    EXPECT_EQ(f.machine.screen.beeps(), 0);
  }
  {
    testing::ProgramFixture f;
    // The disk error handler stays installed here, but it records the missing file as its outcome
    // instead of prompting.
    const ReportMissingFiles reported(f.ctx.disk_error_handler);
    f.ctx.hand_over("CVGONE");
    EXPECT_EQ(f.keys.waits(), 0u);
    EXPECT_EQ(f.ctx.disk_error_handler.error_outcome, ErrorOutcome::reported);
  }
}

TEST(HandOver, AFoundProgramEndsTheRunningOne) {
  testing::ProgramFixture f;
  f.programs.add("CVHUB", second_program);
  // With no run_system around it, the exception reaches the test. The program is looked up but not
  // run, so second_program just has to be registered.
  try {
    f.ctx.hand_over("CVHUB");
    ADD_FAILURE() << "returned";
  } catch (const HandOver& hand_over) {
    EXPECT_EQ(hand_over.program, "CVHUB");
  }
  EXPECT_EQ(f.keys.waits(), 0u);
}

// Says retry to the first error and skip to the rest, keeping their numbers.
class RetryOnce : public ErrorTrap {
 public:
  // The number is stored first, so the list has size 1 on the first error, which gives retry; from
  // the second on it gives skip.
  TrapDecision on_error(int error_number) override {
    heard.push_back(error_number);
    return heard.size() == 1 ? TrapDecision::retry : TrapDecision::skip;
  }
  std::vector<int> heard;
};

TEST(DeleteFiles, RemovesWhatIsThereAndTellsTheTrapOfEachMissingFile) {
  testing::ProgramFixture f;
  const auto drive_a = f.machine.drive_dir('A');
  for (const char* name : {"TMP.SKL", "skill.tbl"}) std::ofstream(drive_a / name) << "x";
  RetryOnce trap;
  const TrapScope scope(f.ctx.guard, trap);
  // The missing file stands in the middle: the last file goes only if skipping one step lets the
  // next run.
  f.ctx.delete_files({"A:TMP.SKL", "A:GONE.DAT", "A:SKILL.TBL"});

  EXPECT_FALSE(std::filesystem::exists(drive_a / "TMP.SKL"));
  EXPECT_FALSE(std::filesystem::exists(drive_a / "skill.tbl")) << "found whatever its case";
  // The missing file is asked for again once (retry), then skipped.
  EXPECT_EQ(trap.heard, (std::vector<int>{platform::error_number::file_not_found,
                                          platform::error_number::file_not_found}));
}

void returns(SessionBlock&, SystemContext&) {}
void ends_with_three(SessionBlock&, SystemContext&) {
  throw RunEnded{3};
}
void ends_the_run(SessionBlock& session, SystemContext& system) {
  ProgramContext ctx(session, system);
  ctx.end_run();
}
// If the step came back, the program would return and the status would be 0. The expected 1 shows
// that the handler ends the run after one key.
void disk_full(SessionBlock& session, SystemContext& system) {
  ProgramContext ctx(session, system);
  ctx.guard.step([] { throw platform::PlatformError(platform::error_number::disk_full, "full"); });
}
void lost_then_returns(SessionBlock& session, SystemContext& system) {
  ProgramContext ctx(session, system);
  ctx.hand_over("NOBODY");
  ctx.end_run();
}

TEST(RunSystem, TheStatusOfTheRunIsHowItsLastProgramEnded) {
  // NOWHERE fails in run_system before any program starts, so it gives 1 without a key.
  const struct {
    const char* first;
    const char* keys;
    int status;
  } cases[] = {
      {"RETURNS", "", 0}, {"ENDS3", "", 3},   {"ENDRUN", "", 0},
      {"FULL", "k", 1},   {"NOWHERE", "", 1}, {"LOST", "k", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    testing::ProgramFixture f;
    f.programs.add("RETURNS", returns);
    f.programs.add("ENDS3", ends_with_three);
    f.programs.add("ENDRUN", ends_the_run);
    f.programs.add("FULL", disk_full);
    f.programs.add("LOST", lost_then_returns);
    f.machine.type(c.keys);
    EXPECT_EQ(run_system(f.system, c.first), c.status);
    // A prompt left out would leave its key unread.
    EXPECT_EQ(f.machine.keys_read(), std::string(c.keys).size());
  }
}

// Only type 1 is monochrome among these; 2 gives the same colours as 0.
TEST(ProgramContext, DerivesTheSchemeAndTheScreenModeFromTheDisplayType) {
  const struct {
    int display_type;
    std::uint8_t bar_fg, bar_bg;
    char fill;
    platform::DisplayMode mode;
  } cases[] = {
      {0, 14, 4, '.', platform::DisplayMode::colour},
      {1, 0, 7, ' ', platform::DisplayMode::monochrome},
      {2, 14, 4, '.', platform::DisplayMode::colour},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.display_type);
    // Started on a screen left in the other mode, so the context has to set it.
    testing::ProgramFixture f(c.display_type == 1 ? 2 : 1);
    SessionBlock session;
    session.display_type = static_cast<std::int16_t>(c.display_type);
    const ProgramContext ctx(session, f.system);
    EXPECT_EQ(ctx.scheme.bar_fg, c.bar_fg);
    EXPECT_EQ(ctx.scheme.bar_bg, c.bar_bg);
    EXPECT_EQ(ctx.scheme.field_fill, std::string(74, c.fill));
    // The addresses have to match: the toolkit works on the context's own scheme, not on a copy,
    // so the scheme has to live as long as the toolkit.
    EXPECT_EQ(&ctx.toolkit.scheme(), &ctx.scheme);
    EXPECT_EQ(f.machine.screen.display_mode(), c.mode);
    EXPECT_EQ(&ctx.guard.installed(), &ctx.disk_error_handler);
  }
}

}  // namespace
}  // namespace vocato
