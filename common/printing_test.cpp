/*
 * Prints page headers on a simulated machine and checks the exact bytes that reach its printer,
 * the screen during a pause and the page and line counters. Most cases build a fresh PrintingList,
 * call its header method and compare the captured output with a header put together here from
 * plain strings. Keys have to be queued before the call, because the call itself reads them. The
 * pause on its own and the date and time formats are checked without a printout.
 */
#include "common/printing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/test_support/program_fixture.h"
#include "common/test_support/screen_text.h"
#include "common/toolkit.h"
#include "platform/fault_injector.h"

namespace vocato {
namespace {

using testing::colours_at;
using testing::row_of;
using testing::screen_dump;
using testing::text_at;

const std::string skills_pause_message =
    "Please ready your printer...Press 'Q' to quit or any other key to continue...";
const std::string entry_pause_message =
    "Please ready your printer...    Press any key to continue...";
const std::string dashes(80, '-');

std::string two_digits(int number) {
  return (number < 10 ? " " : "") + std::to_string(number);
}

// The printed lines of a header as the printer receives them.
std::string header(const std::string& page, const std::string& title, const std::string& subtitle,
                   int subtitle_col) {
  // The date text is 17 characters, so 12 blanks put the name at column 30; the name takes 18, so
  // 22 more put Page at offset 69, column 70.
  const std::string date_line = "Date : 12-22-2026" + std::string(12, ' ') + "V o c a t o ! (tm)" +
                                std::string(22, ' ') + "Page " + page;
  // Seven lines, the count the tests expect in the line counter; a form feed is not among them, so
  // callers put it in front. Columns count from 1: subtitle column 26 means 25 blanks. An
  // 11-character title gets (80 - 11) / 2 - 1 = 33 blanks. The subtraction is unsigned, so a title
  // may have at most 78 characters before the count wraps round, and subtitle_col has to be at
  // least 1.
  const std::vector<std::string> lines = {
      "",
      date_line,
      "Time : 10:30:00",
      std::string(static_cast<std::size_t>(subtitle_col - 1), ' ') + subtitle,
      std::string((80 - title.size()) / 2 - 1, ' ') + title,
      "",
      dashes,
  };
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

// Cuts at each CR LF pair and keeps empty lines as empty strings. Text after the last pair is
// dropped, and a form feed stays in its line, so "\f\r\n" gives the one line "\f".
std::vector<std::string> printed_lines(const std::string& printed) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (auto end = printed.find("\r\n"); end != std::string::npos;
       end = printed.find("\r\n", start)) {
    lines.push_back(printed.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The three flags, as the cases below show, mean in order: fold q to Q, let Q stop the printing,
// and break or pause before the first page too. Here page one starts at once, and q or Q stops a
// later page.
PagePause skills_pause() {
  return PagePause{24, 2, skills_pause_message, true, true, false};
}
PagePause entry_pause() {
  return PagePause{24, 11, entry_pause_message, true, false, true};
}
// Here q is not folded, so it goes on and just the capital Q stops.
PagePause output_pause() {
  return PagePause{
      22,    2,    "Please ready your printer...Press 'Q' to Quit or any other key to continue...",
      false, true, true};
}

// A program printing a list on the test machine's printer.
struct PrintingList {
  testing::ProgramFixture f;
  // Refers to the machine and the guard inside f, so f has to be declared first: members are set
  // up in the order of their declaration.
  GuardedPrinter printer{*f.machine.printer, f.ctx.guard};
  int page = 0;
  // A value no header leaves behind: 7 afterwards shows that the header set the counter, 99 that
  // it was left alone.
  int lines = 99;

  bool header(bool continuous, const PagePause& pause, std::string_view title = "SKILLS LIST",
              std::string_view subtitle = "Skills List for: JOHN SMITH", int subtitle_col = 26) {
    // Advances page and sets lines when the header prints; returns false with both unchanged when
    // Q stops it at the pause.
    return print_page_header(printer, f.ctx.toolkit,
                             {.now = f.machine.clock.now(),
                              .continuous_paper = continuous,
                              .pause = pause,
                              .title = title,
                              .subtitle = subtitle,
                              .subtitle_col = subtitle_col},
                             page, lines);
  }
};

TEST(PrintPageHeader, ThePageNumberIsRightAlignedInTwoCharacters) {
  const struct {
    int page_before;
    const char* shown;
  } cases[] = {{0, " 1"}, {8, " 9"}, {9, "10"}, {41, "42"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    PrintingList list;
    list.page = c.page_before;
    ASSERT_TRUE(list.header(true, skills_pause()));
    EXPECT_EQ(list.page, c.page_before + 1);
    EXPECT_EQ(list.lines, 7);
    const auto lines = printed_lines(list.f.machine.printed());
    // Searched for by its start because its position varies: on page 1 it is the second line,
    // after a form feed the third.
    const auto date = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.starts_with("Date");
    });
    ASSERT_NE(date, lines.end()) << list.f.machine.printed();
    const std::string& date_line = *date;
    EXPECT_EQ(date_line.substr(date_line.size() - 7), std::string("Page ") + c.shown);
    EXPECT_EQ(date_line.find("V o c a t o ! (tm)"), 29u) << "column 30";
    EXPECT_EQ(date_line.find("Page"), 69u) << "column 70";
    EXPECT_EQ(date_line.substr(0, 17), "Date : 12-22-2026");
  }
}

TEST(PrintPageHeader, ContinuousPaperStartsEachPageWithAFormFeed) {
  PrintingList list;
  list.page = 2;
  ASSERT_TRUE(list.header(true, skills_pause()));
  EXPECT_EQ(list.f.machine.printed(),
            "\f\r\n" + header(" 3", "SKILLS LIST", "Skills List for: JOHN SMITH", 26));
  EXPECT_EQ(list.f.keys.waits(), 0u) << "no pause on continuous paper";
}

TEST(PrintPageHeader, TheBreakBeforeTheFirstPageIsTheCallersChoice) {
  const struct {
    const char* what;
    bool continuous;
    PagePause pause;
    int page_before;
    const char* script;
    std::size_t waits;
    std::string before_header;
  } cases[] = {
      {"continuous, first page without break", true, skills_pause(), 0, "", 0, ""},
      {"continuous, first page with break", true, entry_pause(), 0, "", 0, "\f\r\n"},
      {"continuous, later page", true, skills_pause(), 1, "", 0, "\f\r\n"},
      {"single sheets, first page without pause", false, skills_pause(), 0, "", 0, ""},
      {"single sheets, first page with pause", false, entry_pause(), 0, "k", 1, ""},
      {"single sheets, later page", false, skills_pause(), 4, "k", 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PrintingList list;
    list.page = c.page_before;
    list.f.machine.type(c.script);
    ASSERT_TRUE(list.header(c.continuous, c.pause, "LIST", "", 1));
    EXPECT_EQ(list.f.keys.waits(), c.waits);
    EXPECT_EQ(list.f.machine.printed(),
              c.before_header + header(two_digits(c.page_before + 1), "LIST", "", 1));
  }
}

// A one-character title gets (80 - 1) / 2 - 1 = 38 blanks and so stands at column 39; the subtitle
// columns run from 1 to 79.
TEST(PrintPageHeader, SubtitleAtItsColumnAndTitleCentred) {
  const struct {
    const char* title;
    const char* subtitle;
    int subtitle_col;
  } cases[] = {
      {"SKILLS LIST", "Skills List for: JOHN SMITH", 26},
      {"DATA ENTRY PRINTOUT", "Ann Lee", 37},
      {"X", "Subtitle from the first column", 1},
      {"AN EVEN TITLE", "S", 79},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    PrintingList list;
    ASSERT_TRUE(list.header(true, skills_pause(), c.title, c.subtitle, c.subtitle_col));
    EXPECT_EQ(list.f.machine.printed(), header(" 1", c.title, c.subtitle, c.subtitle_col));
  }
}

TEST(PrintPageHeader, SingleSheetsPauseWithTheMessageAndQCanStop) {
  const struct {
    const char* what;
    PagePause pause;
    const char* key;
    bool printed;
  } cases[] = {
      {"any key goes on", skills_pause(), "k", true},
      {"Q stops", skills_pause(), "Q", false},
      {"q is folded and stops", skills_pause(), "q", false},
      {"q is not folded", output_pause(), "q", true},
      {"Q stops without folding", output_pause(), "Q", false},
      {"no quit key", entry_pause(), "Q", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PrintingList list;
    // The header becomes page 2, because skills_pause does not wait before page 1.
    list.page = 1;
    list.f.ctx.toolkit.print_at(1, 1, "TOP OF THE SCREEN", Role::current, LineEnd::no);
    list.f.machine.type(c.key);
    EXPECT_EQ(list.header(false, c.pause), c.printed);

    ASSERT_EQ(list.f.keys.waits(), 1u);
    const auto& at_pause = list.f.keys.at_wait(0);
    EXPECT_EQ(text_at(at_pause, c.pause.row, 1, 80), row_of(c.pause.col, c.pause.message))
        << screen_dump(at_pause);
    EXPECT_EQ(text_at(at_pause, 1, 1, 17), "TOP OF THE SCREEN") << "the pause does not scroll\n"
                                                                << screen_dump(at_pause);
    const auto& screen = list.f.machine.screen;
    EXPECT_EQ(text_at(screen, c.pause.row, 1, 77), std::string(77, ' '));
    EXPECT_EQ(text_at(screen, 1, 1, 17), "TOP OF THE SCREEN") << screen_dump(screen);
    if (c.printed) {
      EXPECT_EQ(list.f.machine.printed(),
                header(" 2", "SKILLS LIST", "Skills List for: JOHN SMITH", 26));
      EXPECT_EQ(list.page, 2);
      EXPECT_EQ(list.lines, 7);
    } else {
      // Stopping leaves no trace: nothing reaches the printer, and page stays 1, so a later header
      // would still be page 2.
      EXPECT_EQ(list.f.machine.printed(), "");
      EXPECT_EQ(list.page, 1);
      EXPECT_EQ(list.lines, 99);
    }
  }
}

TEST(PrintPageHeader, APrinterThatIsNotReadyIsAskedForAndTheHeaderStillPrintsWhole) {
  for (const int times : {1, 3}) {
    SCOPED_TRACE(times);
    PrintingList list;
    list.page = 1;
    // Makes the next prints on PRN fail with error 27, as many times in a row as asked. Each
    // failure brings one prompt that takes one key, so 3 failures need three keys and give 3
    // waits.
    list.f.machine.faults.fail(platform::Operation::print, "PRN", 27, times);
    list.f.machine.type(std::string(static_cast<std::size_t>(times), 'k'));
    ASSERT_TRUE(list.header(true, skills_pause()));
    // The form feed and header appear once, however often printing had to be tried again.
    EXPECT_EQ(list.f.machine.printed(),
              "\f\r\n" + header(" 2", "SKILLS LIST", "Skills List for: JOHN SMITH", 26));
    ASSERT_EQ(list.f.keys.waits(), static_cast<std::size_t>(times));
    const auto& at_prompt = list.f.keys.at_wait(0);
    EXPECT_EQ(text_at(at_prompt, 23, 19, 59), "***  Please ready your printer . . .  ***")
        << screen_dump(at_prompt);
    EXPECT_EQ(colours_at(at_prompt, 23, 19), "14/0");
    EXPECT_EQ(text_at(list.f.machine.screen, 23, 1, 80), std::string(80, ' '));
  }
}

TEST(ReadyPrinterPause, ShowsTheMessageWaitsAndClearsTheRow) {
  const struct {
    int row;
    int col;
    bool fold_q;
    const char* key;
    const char* returned;
  } cases[] = {
      {24, 2, true, "q", "Q"},
      {24, 2, false, "q", "q"},
      {22, 2, true, "x", "x"},
      {24, 11, true, "Q", "Q"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " on row " + std::to_string(c.row));
    testing::ProgramFixture f;
    f.ctx.toolkit.print_at(1, 1, "TOP", Role::current, LineEnd::no);
    // Left at column 1, ahead of the message columns 2 and 11, so the full-row comparison fails
    // unless the row is cleared before the message is written.
    f.ctx.toolkit.print_at(c.row, 1, "OLD", Role::current, LineEnd::no);
    f.machine.type(c.key);
    EXPECT_EQ(ready_printer_pause(f.ctx.toolkit, c.row, c.col, "Ready?", c.fold_q), c.returned);
    ASSERT_EQ(f.keys.waits(), 1u);
    EXPECT_EQ(text_at(f.keys.at_wait(0), c.row, 1, 80), row_of(c.col, "Ready?"))
        << screen_dump(f.keys.at_wait(0));
    EXPECT_EQ(text_at(f.machine.screen, c.row, 1, 80), std::string(80, ' '));
    EXPECT_EQ(text_at(f.machine.screen, 1, 1, 3), "TOP");
  }
}

// The 1988 case has one-digit parts and hour 0: each is padded to two digits, and the clock runs
// from 00 to 23.
TEST(HeaderDates, MonthDayYearAndHoursMinutesSeconds) {
  const struct {
    platform::DateTime at;
    const char* date;
    const char* time;
  } cases[] = {
      {{2026, 12, 22, 10, 30, 0}, "12-22-2026", "10:30:00"},
      {{1988, 2, 9, 0, 5, 7}, "02-09-1988", "00:05:07"},
      {{2000, 1, 1, 23, 59, 59}, "01-01-2000", "23:59:59"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(date_mm_dd_yyyy(c.at), c.date);
    EXPECT_EQ(time_hh_mm_ss(c.at), c.time);
  }
}

}  // namespace
}  // namespace vocato
