// CVOUTPUT from its start: the screen pages, printing, and the export on
// the way back to CVBUILD.
#include "output/cvoutput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "common/test_support/program_fixture.h"
#include "common/test_support/program_harness.h"
#include "common/test_support/program_scenario.h"
#include "common/test_support/screen_text.h"
#include "output/html_resume.h"
#include "output/markdown_resume.h"
#include "output/plain_text_resume.h"
#include "output/shown_path.h"
#include "output/test_support/output_fixture.h"
#include "output/test_support/sample_document.h"
#include "platform/headless/scripted_keys.h"
#include "platform/platform_error.h"

namespace vocato::output {
namespace {

using test::line;
using test::numbered_lines;
using vocato::testing::colours_at;
using vocato::testing::screen_dump;
using vocato::testing::text_at;

// Runs CVOUTPUT on a headless machine with scripted keys: START hands over to it, and a recorder
// takes CVBUILD's place so that a test can see control come back. The watch keeps the screen of
// each wait for a key, counted from 0, so at_wait(n) is the screen after n keys of the script.
class CvoutputTest : public ::testing::Test {
 protected:
  CvoutputTest() {
    SessionBlock& session = scenario.start_session;
    session.data_drive = "B";
    session.display_type = 2;
    session.continuous_paper = 1;
    // The name fills 31 columns: printed from column 13 it ends at column 43, before the format
    // title at 47.
    session.resume_name_line = "Lee B. Example" + std::string(17, ' ');
    session.resume_format_title = "STANDARD RESUME FORMAT";
    scenario.add_start("START", "CVOUTPUT");
    scenario.add("CVOUTPUT", run_cvoutput);
    scenario.add_recorder("CVBUILD");
    resume = test::join({test::header_lines(), numbered_lines(40)});
  }

  // Writes RESTEXT.DAT and runs from the start; the exit status, or -1 when
  // the keys ran out.
  int run(std::string_view keys) {
    // The records follow one another with nothing between them, as the program reads the file by
    // record size.
    std::string bytes;
    for (const auto& resume_line : resume) {
      bytes.append(resume_line.bytes().begin(), resume_line.bytes().end());
    }
    testing::write_file(resume_file(), bytes);
    const testing::RunOutcome outcome = scenario.run("START", keys, &watch);
    return outcome.keys_ran_out ? -1 : outcome.status;
  }
  bool back_in_build() const { return scenario.received("CVBUILD").has_value(); }

  std::filesystem::path resume_file() const { return machine.drive_dir(0) / "RESTEXT.DAT"; }
  std::filesystem::path on_b(const char* name) const { return machine.drive_dir('B') / name; }
  // Uses the program's own layout: slot s is on row s + 2 and 78 columns wide.
  std::string slot(const platform::Screen& screen, int s) const {
    return vocato::testing::row_text(screen, s + 2).substr(0, 78);
  }
  const platform::Screen& at_wait(std::size_t n) const { return watch.at_wait(n); }

  testing::Machine machine;
  // Built from the machine's screen and keys, so it has to be declared after the machine.
  testing::KeyWatch watch{machine.screen, *machine.keys_};
  testing::ProgramScenario scenario{machine};
  ResumeLines resume;
};

// With no keys at all the run stops at the first menu, which is why run gives -1 and the live
// screen shows the first page.
TEST_F(CvoutputTest, TheFrameAndTheFirstPage) {
  ASSERT_EQ(run(""), -1);
  const platform::Screen& screen = machine.screen;
  EXPECT_EQ(text_at(screen, 1, 2, 42), "Resume for Lee B. Example" + std::string(16, ' '));
  EXPECT_EQ(colours_at(screen, 1, 13), "14/0");
  EXPECT_EQ(text_at(screen, 1, 47, 68), "STANDARD RESUME FORMAT");
  EXPECT_EQ(text_at(screen, 2, 2, 75), std::string(74, '.'));
  EXPECT_EQ(colours_at(screen, 20, 2), "0/11");
  EXPECT_EQ(slot(screen, 1), test::header_lines()[0].line_text().substr(0, 78));
  EXPECT_EQ(colours_at(screen, 3, 40), "14/0");
  EXPECT_EQ(slot(screen, 5), "     line 1" + std::string(67, ' '));
  EXPECT_EQ(slot(screen, 17), "     line 13" + std::string(66, ' '));
  // Four cells of 18 columns, each item centred in its cell.
  EXPECT_EQ(text_at(screen, 21, 2, 76),
            "   Forward Page       Back Page           Print              Quit          ");
  EXPECT_EQ(colours_at(screen, 21, 3), "14/4");
  EXPECT_EQ(text_at(screen, 24, 65, 75), "F1 for HELP");
}

// Mixes the paging keys with the menu letters F and B, which must do the same. The third Forward
// and the last Back have no page to go to.
TEST_F(CvoutputTest, PagingForwardAndBack) {
  // 44 lines: pages start at records 1, 18 (line 14) and 35 (line 31).
  ASSERT_EQ(run("<PgDn>F<PgDn><PgUp>B<PgUp>"), -1);
  EXPECT_EQ(slot(at_wait(1), 1).substr(0, 12), "     line 14");
  EXPECT_EQ(slot(at_wait(2), 1).substr(0, 12), "     line 31");
  // The last page starts at record 35, so its slot 10 holds record 44, the last one, and the slots
  // after it must lose what the page before showed.
  EXPECT_EQ(slot(at_wait(2), 10).substr(0, 12), "     line 40") << screen_dump(at_wait(2));
  EXPECT_EQ(slot(at_wait(2), 11), std::string(78, ' ')) << "the rest of the page is cleared";
  EXPECT_EQ(slot(at_wait(3), 1).substr(0, 12), "     line 31")
      << "Forward on the last page stays there";
  EXPECT_EQ(slot(at_wait(4), 1).substr(0, 12), "     line 14");
  EXPECT_EQ(slot(at_wait(5), 5).substr(0, 11), "     line 1");
  EXPECT_EQ(slot(machine.screen, 5).substr(0, 11), "     line 1")
      << "Back on the first page stays there";
  EXPECT_EQ(colours_at(machine.screen, 21, 22), "14/4") << "the bar on Back Page";
}

// Exactly 25 full pages of 17 lines, without headers, so that an end falling on a page boundary is
// tried too. Of the 26 Forwards the last two find no further page.
TEST_F(CvoutputTest, ALongResumePagesToItsEndAndBackToItsStart) {
  resume = numbered_lines(17 * 25);
  std::string keys;
  for (int i = 0; i < 26; ++i) keys += "<PgDn>";
  for (int i = 0; i < 26; ++i) keys += "<PgUp>";
  ASSERT_EQ(run(keys), -1);
  // Page 25 starts at record 24 * 17 + 1 = 409.
  EXPECT_EQ(slot(at_wait(26), 1).substr(0, 13), "     line 409") << "page 25 of 25";
  EXPECT_EQ(slot(at_wait(26), 17).substr(0, 13), "     line 425");
  // One Back must already reach page 24, at record 409 - 17 = 392. Had the extra Forwards been put
  // on the stack, this would still show page 25.
  EXPECT_EQ(slot(at_wait(27), 1).substr(0, 13), "     line 392");
  EXPECT_EQ(slot(machine.screen, 1).substr(0, 11), "     line 1");
}

// The help file has 120 records, just enough for six pages of 20; page six is records 101 to 120.
TEST_F(CvoutputTest, HelpShowsPageSixOfTheHelpFile) {
  std::string help;
  for (int n = 1; n <= 120; ++n) {
    std::string record = "RECORD " + std::to_string(n);
    // Each record is padded to 78 characters and has no line end.
    record.resize(78, ' ');
    help += record;
  }
  testing::write_file(machine.drive_dir(0) / "RESHELP.DOC", help);
  // Paging forward first shows that the return from help keeps the page, not merely the first one.
  // Wait 2 is the help page itself, after PgDn and F1.
  ASSERT_EQ(run("<PgDn><F1><Space>"), -1);
  const platform::Screen& page = at_wait(2);
  EXPECT_EQ(text_at(page, 1, 2, 11), "RECORD 101");
  EXPECT_EQ(text_at(page, 20, 2, 11), "RECORD 120");
  EXPECT_EQ(text_at(page, 23, 27, 51), "Press any key to continue");
  EXPECT_EQ(text_at(machine.screen, 1, 2, 12), "Resume for ");
  EXPECT_EQ(slot(machine.screen, 1).substr(0, 12), "     line 14") << "the same page again";
}

// The first P is cancelled with q, so the second P asks about the printer again; only the third
// gets the short prompt. The 64 lines take two printed pages each time.
TEST_F(CvoutputTest, PrintingAsksForThePrinterOnceAndNumbersPagesFromOneEachTime) {
  resume = test::join({test::header_lines(), numbered_lines(60)});
  ASSERT_EQ(run("Pq"
                "P<Space>"
                "P<Space>"),
            -1);
  const platform::Screen& prompt = at_wait(1);
  EXPECT_EQ(text_at(prompt, 22, 2, 78),
            "Please ready your printer...Press 'Q' to Quit or any other key to continue...");
  EXPECT_EQ(text_at(prompt, 21, 2, 76), std::string(75, ' ')) << "the menu row is cleared";
  // Waits 0 to 4 are the menu, the question, the menu, the question and the menu again; wait 5 is
  // the prompt of the third P.
  EXPECT_EQ(text_at(at_wait(5), 22, 27, 51), "Press any key to continue") << "the second time";
  const std::string printed = machine.printed();
  // "q" cancelled the first; two prints of two pages each.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), 4);
  // Each print must have its own page 2. If the second print counted on from the first, it would
  // have pages 3 and 4 instead, which the last check rules out.
  std::size_t page_twos = 0;
  for (std::size_t at = printed.find("Page  2"); at != std::string::npos;
       at = printed.find("Page  2", at + 1)) {
    ++page_twos;
  }
  EXPECT_EQ(page_twos, 2u);
  EXPECT_EQ(printed.find("Page  3"), std::string::npos);
}

// Enter alone answers the export question with No, so nothing is written to the data drive, yet
// the résumé text is still removed.
TEST_F(CvoutputTest, QuitWithoutExportDeletesTheResumeTextAndGoesBack) {
  ASSERT_EQ(run("Q<Enter>"), 0);
  const platform::Screen& question = at_wait(1);
  EXPECT_EQ(text_at(question, 10, 10, 53), "Would you like this information written to a");
  EXPECT_EQ(text_at(question, 11, 10, 61), "disk file for later word processing purposes [Y\\N]  ");
  EXPECT_EQ(colours_at(question, 11, 58), "14/0");
  EXPECT_EQ(question.cursor_row(), 11);
  // The question ends at column 61, and the cursor waits right behind it.
  EXPECT_EQ(question.cursor_col(), 62);
  ASSERT_TRUE(back_in_build());
  EXPECT_FALSE(std::filesystem::exists(resume_file()));
  EXPECT_TRUE(std::filesystem::is_empty(machine.drive_dir('B')));
}

TEST_F(CvoutputTest, ExportWritesNameDotResOnTheDataDrive) {
  // An empty name and a device's name are asked for again; a long name is
  // kept to eight characters, in capitals.
  ASSERT_EQ(run("QY<Enter><Space>con<Enter><Space>smithsonian<Enter><Space>"), 0);
  // Wait 3 comes after Q, Y and the Enter on an empty name; wait 8 comes after the Space, the
  // three letters of "con" and their Enter.
  EXPECT_EQ(text_at(at_wait(3), 14, 10, 51), "Enter a file name of up to 8 characters : ");
  EXPECT_EQ(text_at(at_wait(3), 16, 10, 41), "Please type a name for the file.");
  EXPECT_NE(vocato::testing::row_text(at_wait(8), 16).find("no device's name"), std::string::npos)
      << screen_dump(at_wait(8));
  // The last wait is the closing screen, which the final Space leaves.
  const platform::Screen& done = watch.at_wait(watch.waits() - 1);
  EXPECT_EQ(text_at(done, 18, 14, 52), "Your editing file will be: SMITHSON.RES");
  EXPECT_EQ(colours_at(done, 18, 41), "14/0");
  EXPECT_EQ(text_at(done, 22, 27, 51), "Press any key to continue");
  const std::string text = testing::read_file(on_b("SMITHSON.RES"));
  // Each of the 44 lines is 80 columns and a CR LF, 82 bytes in all; skipping four of them reaches
  // the first numbered line.
  EXPECT_EQ(text.size(), (4u + 40u) * 82u);
  EXPECT_EQ(text.substr(std::size_t{82} * 4, 82), "     line 1" + std::string(69, ' ') + "\r\n");
  ASSERT_TRUE(back_in_build());
  EXPECT_FALSE(std::filesystem::exists(resume_file()));
}

// The Y agrees to replace SMITH.RES, so it is the export, not the question, that has to keep the
// old text when the write fails.
TEST_F(CvoutputTest, AFullDiskWhileExportingLeavesTheOldFileWhole) {
  testing::write_file(on_b("SMITH.RES"), "the old resume");
  machine.faults.fail(platform::Operation::write, "SMITH.RES", platform::error_number::disk_full);
  EXPECT_EQ(run("QYsmith<Enter>Y<Space>"), 1) << screen_dump(machine.screen);
  EXPECT_NE(screen_dump(machine.screen).find("*** Disk Full error ***"), std::string::npos);
  EXPECT_EQ(testing::read_file(on_b("SMITH.RES")), "the old resume");
  // Counting the directory also catches a partly written copy under another name.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(machine.drive_dir('B')),
                          std::filesystem::directory_iterator{}),
            1)
      << "no new copy is left";
}

// The export of every kind vocato.conf can name, from the composed résumé.
class ExportKindsTest : public CvoutputTest {
 protected:
  // Runs after the base constructor, so it only adds to the session set up there: the composed
  // résumé and the four kinds to export, with .RES first and .TXT last.
  ExportKindsTest() {
    scenario.start_session.composed_resume =
        std::make_shared<const resume::Document>(test::sample_document());
    machine.export_settings.kinds = {platform::ExportKind::res, platform::ExportKind::htm,
                                     platform::ExportKind::md, platform::ExportKind::txt};
  }
  // Counts whatever is on the drive, so a leftover of any name shows up.
  std::size_t files_on_b() const {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(machine.drive_dir('B')),
                      std::filesystem::directory_iterator{}));
  }
  const platform::Screen& closing() const { return watch.at_wait(watch.waits() - 1); }
};

// The .RES file comes from the lines of RESTEXT.DAT, the other three from the composed document,
// so each is compared with its own source.
TEST_F(ExportKindsTest, EveryKindIsWrittenUnderOneNameAndTheClosingScreenNamesThem) {
  ASSERT_EQ(run("QYlee<Enter><Space>"), 0);
  EXPECT_EQ(testing::read_file(on_b("LEE.RES")).size(), (4u + 40u) * 82u);
  EXPECT_EQ(testing::read_file(on_b("LEE.HTM")),
            html_resume(test::sample_document(), PaperSize::letter));
  EXPECT_EQ(testing::read_file(on_b("LEE.MD")), markdown_resume(test::sample_document()));
  EXPECT_EQ(testing::read_file(on_b("LEE.TXT")), plain_text_resume(test::sample_document()));
  EXPECT_EQ(files_on_b(), 4u) << "no marker and no new copy is left";
  const platform::Screen& done = closing();
  EXPECT_EQ(text_at(done, 18, 14, 47), "Your editing file will be: LEE.RES") << screen_dump(done);
  EXPECT_EQ(text_at(done, 19, 14, 51), "Also written: LEE.HTM  LEE.MD  LEE.TXT");
  EXPECT_EQ(colours_at(done, 19, 28), "14/0");
  // "They are in " takes columns 14 to 25, which leaves the path 54 columns, 26 to 79.
  const std::string shown = "They are in " + shown_path(machine.drive_dir('B'), 54);
  EXPECT_EQ(text_at(done, 20, 14, 13 + static_cast<int>(shown.size())), shown);
  EXPECT_TRUE(shown.ends_with("/B")) << shown;
}

// The test above gets letter paper without setting any; here only the paper setting differs, and
// the page must follow it.
TEST_F(ExportKindsTest, TheSettingsPaperReachesTheHtml) {
  machine.export_settings.paper = PaperSize::a4;
  ASSERT_EQ(run("QYlee<Enter><Space>"), 0);
  EXPECT_EQ(testing::read_file(on_b("LEE.HTM")),
            html_resume(test::sample_document(), PaperSize::a4));
}

TEST_F(ExportKindsTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  // Only LEE.MD is there: the question names it. N asks for another name.
  testing::write_file(on_b("LEE.MD"), "the old markdown");
  // In "nother" the n answers the question and "other" is the new name. Wait 6 is therefore the
  // question, and wait 7 the name prompt again.
  ASSERT_EQ(run("QYlee<Enter>nother<Enter><Space>"), 0);
  const platform::Screen& question = at_wait(6);
  EXPECT_EQ(text_at(question, 16, 10, 44), "B:LEE.MD exists. Replace it? [Y/N] ")
      << screen_dump(question);
  EXPECT_EQ(question.cursor_row(), 16);
  EXPECT_EQ(question.cursor_col(), 45);
  EXPECT_EQ(text_at(at_wait(7), 14, 10, 51), "Enter a file name of up to 8 characters : ")
      << "asked again";
  EXPECT_EQ(text_at(at_wait(7), 16, 10, 46), std::string(37, ' '));
  EXPECT_EQ(testing::read_file(on_b("LEE.MD")), "the old markdown");
  // LEE.RES was not there before and must not appear: after N nothing is written under the refused
  // name, not even the kinds that were free.
  EXPECT_FALSE(std::filesystem::exists(on_b("LEE.RES")));
  EXPECT_TRUE(std::filesystem::exists(on_b("OTHER.RES")));
  EXPECT_TRUE(std::filesystem::exists(on_b("OTHER.MD")));
}

TEST_F(ExportKindsTest, YesReplacesEveryFileOfTheName) {
  testing::write_file(on_b("LEE.RES"), "the old resume");
  testing::write_file(on_b("LEE.TXT"), "the old text");
  ASSERT_EQ(run("QYlee<Enter>y<Space>"), 0);
  EXPECT_NE(vocato::testing::row_text(at_wait(6), 16).find("B:LEE.RES exists. Replace it?"),
            std::string::npos)
      << "the first file that exists";
  EXPECT_EQ(testing::read_file(on_b("LEE.TXT")), plain_text_resume(test::sample_document()));
  EXPECT_EQ(testing::read_file(on_b("LEE.RES")).size(), (4u + 40u) * 82u);
  EXPECT_EQ(files_on_b(), 4u);
}

TEST_F(ExportKindsTest, AFullDiskOnTheLastFileLeavesEveryOldFileWholeAndNoNewOne) {
  testing::write_file(on_b("LEE.RES"), "the old resume");
  testing::write_file(on_b("LEE.HTM"), "the old page");
  // .TXT is the last kind, so the failure comes when the other three have had their turn. The
  // files of a name are replaced together or not at all: the old two stay, and LEE.MD does not
  // appear.
  machine.faults.fail(platform::Operation::write, "LEE.TXT", platform::error_number::disk_full);
  EXPECT_EQ(run("QYlee<Enter>Y<Space>"), 1) << screen_dump(machine.screen);
  EXPECT_NE(screen_dump(machine.screen).find("*** Disk Full error ***"), std::string::npos);
  EXPECT_EQ(testing::read_file(on_b("LEE.RES")), "the old resume");
  EXPECT_EQ(testing::read_file(on_b("LEE.HTM")), "the old page");
  EXPECT_FALSE(std::filesystem::exists(on_b("LEE.MD")));
  EXPECT_EQ(files_on_b(), 2u) << "no new copy and no marker is left";
}

// All four kinds are still asked for, but three of them need the composed résumé. The closing
// screen then has no "Also written" row and speaks of one file.
TEST_F(ExportKindsTest, WithoutAComposedResumeOnlyTheResFileIsWritten) {
  scenario.start_session.composed_resume.reset();
  ASSERT_EQ(run("QYlee<Enter><Space>"), 0);
  EXPECT_EQ(files_on_b(), 1u);
  EXPECT_TRUE(std::filesystem::exists(on_b("LEE.RES")));
  EXPECT_EQ(text_at(closing(), 19, 1, 80), std::string(80, ' '));
  EXPECT_EQ(text_at(closing(), 20, 14, 22), "It is in ");
}

TEST(ShownPath, AbsoluteInThePcCharacterSetAndCutAtItsStart) {
  // The ë is two bytes in UTF-8 and the single byte 0x89 in the PC character set; the slash at the
  // end is dropped.
  EXPECT_EQ(shown_path("/home/zo\xc3\xab/A/", 40), "/home/zo\x89/A");
  // The euro sign has no place in the PC character set and 0xFF is not valid UTF-8; each becomes
  // one question mark.
  EXPECT_EQ(shown_path("/tmp/\xe2\x82\xac\xff", 40), "/tmp/??");
  // Twelve columns hold three dots and the last nine characters, so the file's end of the path
  // stays readable.
  EXPECT_EQ(shown_path("/a/very/long/directory/name", 12), "...tory/name");
  EXPECT_EQ(shown_path("/a/b/../c", 20), "/a/c");
  // A relative path is taken from the current directory; the width of 400 leaves room for a long
  // one.
  EXPECT_EQ(shown_path("rel", 400), (std::filesystem::current_path() / "rel").string());
}

}  // namespace
}  // namespace vocato::output
