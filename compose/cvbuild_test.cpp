// CVBUILD from its start: the format screen, the section screen, the
// targeted skills, and RESTEXT.DAT as CVOUTPUT receives it.
#include "compose/cvbuild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/test_support/program_harness.h"
#include "common/test_support/program_scenario.h"
#include "common/test_support/screen_region.h"
#include "common/text.h"
#include "compose/test_support/compose_fixture.h"
#include "compose/test_support/cvbuild_scenario.h"
#include "platform/headless/key_script.h"
#include "platform/headless/scripted_keys.h"
#include "records/skill_files.h"

namespace vocato::compose {
namespace {

using Lines = std::vector<std::string>;
using vocato::testing::colours_at;
using vocato::testing::screen_dump;
using vocato::testing::screen_shows;
using vocato::testing::text_at;

class CvbuildTest : public ::testing::Test {
 protected:
  CvbuildTest() { test::start_at_cvbuild(scenario, "Lee B. Example"); }

  // Writes the person's files, runs from the start; false when the keys ran out.
  bool run(std::string_view keys) {
    person.write(machine.drive_dir('A'), "LEE");
    return run_on_files(keys);
  }

  // Runs from the start on the person's files as they are, with keys of
  // this run only.
  bool run_on_files(std::string_view keys) {
    auto skills = records::test::sample_skills();
    skills.emplace_back(1001, "ADVERTISING");
    records::test::write_working_skill_table(machine.drive_dir('A'), skills);
    keys_ = std::make_unique<platform::ScriptedKeySource>(platform::parse_key_script(keys),
                                                          machine.screen, nullptr, false);
    watch_ = std::make_unique<testing::KeyWatch>(machine.screen, *keys_);
    return !scenario.run("START", "", watch_.get()).keys_ran_out;
  }

  const std::string& received_by() const { return scenario.recorded_program(); }
  std::optional<SessionBlock> received() const { return scenario.received(received_by()); }

  std::filesystem::path resume_file() const { return machine.drive_dir(0) / "RESTEXT.DAT"; }
  // The lines of RESTEXT.DAT as the fixture shows them.
  Lines resume_lines() const {
    const std::string bytes = testing::read_file(resume_file());
    Lines lines;
    for (std::size_t at = 0; at + records::ResumeLine::size <= bytes.size();
         at += records::ResumeLine::size) {
      records::ResumeLine line;
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), records::ResumeLine::size,
                  line.bytes().begin());
      lines.push_back(test::view_of(line));
    }
    return lines;
  }
  // The headings of RESTEXT.DAT in order.
  Lines headings() const {
    Lines found;
    for (const std::string& line : resume_lines()) {
      if (line[0] == '_') found.push_back(line.substr(line.find('|') + 1));
    }
    return found;
  }
  const platform::Screen& at_wait(std::size_t n) const { return watch_->at_wait(n); }
  std::size_t waits() const { return watch_->waits(); }

  testing::Machine machine;
  testing::ProgramScenario scenario{machine};
  records::test::PersonFileBuilder person = records::test::sample_person();

 private:
  std::unique_ptr<platform::ScriptedKeySource> keys_;
  std::unique_ptr<testing::KeyWatch> watch_;
};

TEST_F(CvbuildTest, TheFormatScreen) {
  ASSERT_FALSE(run(""));
  const platform::Screen& screen = machine.screen;
  EXPECT_TRUE(screen_shows(screen, 6, 4, R"(
╔═══════════════════════ Vocato!  Print/Display ══════════════════════╗
║                                                                     ║
║   There are three resume formats available:                         ║
║                                                                     ║
║                        Standard (Chronology)                        ║
║                        Accomplishments                              ║
║                        Targeted Skills                              ║
║                        Quit                                         ║
║                                                                     ║
║                                                                     ║
║                                                                     ║
╚═════════════════════════════════════════════════════════════════════╝)"));
  EXPECT_TRUE(screen_shows(screen, 24, 65, "F1 for HELP"));
  EXPECT_EQ(colours_at(screen, 6, 28), "14/4");
  EXPECT_EQ(colours_at(screen, 7, 4), "1/0") << "the frame";
  EXPECT_EQ(colours_at(screen, 10, 29), "14/4");
  EXPECT_EQ(screen.cursor_shape(), platform::CursorShape::hidden);
}

TEST_F(CvbuildTest, HelpPagesFollowTheHighlightedFormat) {
  std::string help;
  for (int n = 1; n <= 120; ++n)
    help += records::padded_skill_name("RECORD " + std::to_string(n)) + std::string(58, ' ');
  testing::write_file(machine.drive_dir(0) / "RESHELP.DOC", help);
  ASSERT_FALSE(run("<Down><F1><Space>"));
  const platform::Screen& page = at_wait(2);
  EXPECT_EQ(text_at(page, 1, 2, 10), "RECORD 21");
  EXPECT_EQ(text_at(page, 20, 2, 10), "RECORD 40");
  EXPECT_EQ(text_at(page, 22, 27, 51), "Press any key to continue");
  // Back on the format screen with the bar where it was.
  EXPECT_EQ(colours_at(machine.screen, 11, 29), "14/4") << screen_dump(machine.screen);
}

TEST_F(CvbuildTest, QuitGoesBackToTheMainMenu) {
  ASSERT_TRUE(run("Q"));
  EXPECT_EQ(received_by(), "CVHUB");
  EXPECT_FALSE(std::filesystem::exists(resume_file()));
}

TEST_F(CvbuildTest, TheStandardFormatInTheOrderBelow) {
  ASSERT_TRUE(run("SUYC"));
  ASSERT_EQ(received_by(), "CVOUTPUT") << screen_dump(machine.screen);
  EXPECT_EQ(received()->resume_format_title, "STANDARD RESUME FORMAT");
  EXPECT_EQ(received()->resume_name_line, "Lee B. Example" + std::string(17, ' '));
  EXPECT_EQ(received()->menu_reached, 1);
  const Lines lines = resume_lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "H|" + std::string(30, ' ') + "LEE B. EXAMPLE");
  EXPECT_EQ(
      headings(),
      (Lines{"CAREER OBJECTIVE:", "SUMMARY:", "EDUCATION:", "EXPERIENCE:",
             "PUBLICATIONS AND PRESENTATIONS:", "CIVIC/PROFESSIONAL ACTIVITIES:", "REFERENCES:"}));
  // The section screen as it was confirmed.
  const platform::Screen& sections = at_wait(1);
  EXPECT_TRUE(screen_shows(sections, 1, 1, R"(
                                                STANDARD RESUME FORMAT

Choose information to include in your Resume:
    Use the order below      Create a new order              Quit



                      Job/Career Objective
                      Summary
                      Education
                      Experience
                      Publications and Presentations
                      Civic and Professional Activities
                      References)"));
  EXPECT_EQ(text_at(at_wait(2), 23, 30, 50), "Are you sure? [Y/N]: ");
}

TEST_F(CvbuildTest, CreatingANewOrderSelectsAndUnselectsPlaces) {
  // Experience first, then Summary, which is taken back, then References.
  ASSERT_TRUE(
      run("SC<Down><Down><Down><Space><Up><Up><Space><Space><Down><Down><Down><Down><Down><Space><"
          "Enter>Y"));
  ASSERT_EQ(received_by(), "CVOUTPUT");
  EXPECT_EQ(headings(), (Lines{"EXPERIENCE:", "REFERENCES:"}));
  const platform::Screen& second = at_wait(8);  // before the Space on Summary
  EXPECT_EQ(text_at(second, 11, 17, 18), " 1") << screen_dump(second);
  EXPECT_EQ(colours_at(second, 11, 18), "14/0");
  EXPECT_EQ(text_at(second, 20, 2, 73),
            "Move lightbar and hit the SPACEBAR to select section # 2 of your resume.");
  EXPECT_EQ(colours_at(second, 20, 2), "14/0");
  EXPECT_EQ(colours_at(second, 20, 57), "2/0") << "the number in normal print";
  EXPECT_EQ(text_at(second, 21, 2, 72),
            "Or, go back to selected section # 1 and hit the SPACEBAR to unselect.  ");
  EXPECT_EQ(text_at(at_wait(9), 9, 17, 18), " 2");
  EXPECT_EQ(text_at(at_wait(10), 9, 17, 18), "  ") << "Summary taken back";
  EXPECT_EQ(text_at(at_wait(10), 11, 17, 18), " 1");
  EXPECT_EQ(text_at(at_wait(16), 14, 17, 18), " 2");
}

TEST_F(CvbuildTest, EnterAtOnceGivesAResumeOfTheHeaderOnly) {
  ASSERT_TRUE(run("SC<Enter>Y"));
  ASSERT_EQ(received_by(), "CVOUTPUT");
  const Lines lines = resume_lines();
  ASSERT_EQ(lines.size(), 5u) << "name, street, city, telephones, e-mail and web";
  for (const std::string& line : lines) EXPECT_EQ(line[0], 'H');
  EXPECT_NE(lines.back().find("lee@example.org  linkedin.com/in/leeb"), std::string::npos)
      << "the web address read from the .DMO's second record";
}

TEST_F(CvbuildTest, NoStartsTheSectionScreenAgainAndQuitReturnsToTheFormats) {
  ASSERT_FALSE(run("SC<Space><Enter>NQ"));
  EXPECT_EQ(text_at(at_wait(4), 8, 17, 18), " 1");
  EXPECT_EQ(text_at(at_wait(5), 8, 17, 18), "  ") << "the place numbers are blanked";
  EXPECT_EQ(text_at(machine.screen, 8, 8, 48), "There are three resume formats available:");
  EXPECT_FALSE(std::filesystem::exists(resume_file()));
}

TEST_F(CvbuildTest, TheAccomplishmentsFormat) {
  ASSERT_TRUE(run("AUYJ"));
  EXPECT_EQ(received()->resume_format_title, "ACCOMPLISHMENTS RESUME FORMAT");
  EXPECT_EQ(
      headings(),
      (Lines{"JOB OBJECTIVE:", "SUMMARY:", "ACCOMPLISHMENTS:", "EXPERIENCE:", "EDUCATION:",
             "PUBLICATIONS AND PRESENTATIONS:", "CIVIC/PROFESSIONAL ACTIVITIES:", "REFERENCES:"}));
}

class TargetedTest : public CvbuildTest {
 protected:
  // The keys to the targeted-skills screen with every section in order.
  static constexpr const char* to_skills = "TUY";
};

TEST_F(TargetedTest, SkillsAreCheckedAsTheirFieldsAreLeft) {
  // "customer service" in lower case is a skill of the person; typed again
  // it is a duplicate; "juggling" is in no table; ADVERTISING is in the
  // table, but the person never used it.
  ASSERT_TRUE(run(std::string(to_skills) +
                  "customer service<Enter>CUSTOMER SERVICE<Enter><Space>juggling<Enter><Space>"
                  "advertising<Enter><Space>staff training<Enter><Enter>Y" +
                  "J"));
  const platform::Screen& screen = at_wait(3);
  EXPECT_EQ(text_at(screen, 5, 3, 42), "Please enter your Targeted Skills below:")
      << screen_dump(screen);
  EXPECT_EQ(text_at(screen, 3, 1, 2), "\xc9\xcd");
  EXPECT_EQ(text_at(screen, 7, 8, 9), "1.");
  const std::size_t duplicate = 3 + 17 + 17;
  EXPECT_EQ(text_at(at_wait(duplicate), 8, 10, 22), "DUP ON SCREEN")
      << screen_dump(at_wait(duplicate));
  const std::size_t not_on_file = duplicate + 1 + 8 + 1;
  EXPECT_EQ(text_at(at_wait(not_on_file), 8, 10, 29), "NOT ON FILE         ");
  const std::size_t no_experience = not_on_file + 1 + 11 + 1;
  const platform::Screen& refused = at_wait(no_experience);
  EXPECT_EQ(text_at(refused, 18, 5, 8), "**  ") << screen_dump(refused);
  EXPECT_EQ(text_at(refused, 18, 9, 19), "advertising");
  EXPECT_EQ(colours_at(refused, 18, 9), "14/0");
  EXPECT_EQ(text_at(refused, 19, 5, 77),
            "Does not exist as an experience skill for Lee B. Example                 ");
  EXPECT_EQ(text_at(refused, 22, 27, 51), "Press any key to continue");

  ASSERT_EQ(received_by(), "CVOUTPUT");
  EXPECT_EQ(received()->resume_format_title, "TARGETED RESUME FORMAT");
  const Lines lines = resume_lines();
  const auto summary = std::find(lines.begin(), lines.end(), "_2|SUMMARY:");
  ASSERT_NE(summary, lines.end());
  // The most months first; the education of the skills left out moved to
  // the targeted ones.
  EXPECT_EQ(*(summary + 2),
            " |     More than 23 years of experience and education in STAFF TRAINING");
  EXPECT_EQ(*(summary + 3), " |     and CUSTOMER SERVICE including management.");
}

// F2 lists only the person's skills, from what the field holds; Enter puts
// one in, which is then checked as if typed, and Esc leaves the field.
TEST_F(TargetedTest, F2ListsThePersonsSkillsAndPutsOneIn) {
  ASSERT_TRUE(run(std::string(to_skills) + "st<F2><Enter><F2><Esc><Enter><Enter>YJ"));
  EXPECT_EQ(text_at(at_wait(3), 24, 65, 77), "F2 for a list") << screen_dump(at_wait(3));
  const platform::Screen& filtered = at_wait(6);
  EXPECT_EQ(text_at(filtered, 5, 53, 74), " STAFF TRAINING       ") << screen_dump(filtered);
  EXPECT_EQ(text_at(filtered, 6, 52, 75), std::string(1, '\xc8') + std::string(22, '\xcd') + '\xbc')
      << "only the one skill that begins with ST";
  const platform::Screen& all = at_wait(8);
  const std::string listed = screen_dump(all);
  EXPECT_NE(listed.find("CUSTOMER SERVICE"), std::string::npos) << listed;
  EXPECT_EQ(listed.find("ADVERTISING"), std::string::npos) << "a skill the person never used";
  EXPECT_EQ(text_at(all, 7, 10, 29), "STAFF TRAINING      ");
  EXPECT_EQ(text_at(at_wait(9), 8, 10, 29), std::string(20, ' ')) << "Esc left field 2 blank";

  ASSERT_EQ(received_by(), "CVOUTPUT");
  const Lines lines = resume_lines();
  const auto summary = std::find(lines.begin(), lines.end(), "_2|SUMMARY:");
  ASSERT_NE(summary, lines.end());
  EXPECT_NE((summary + 2)->find("STAFF TRAINING"), std::string::npos) << *(summary + 2);
}

TEST_F(TargetedTest, WithoutSkillsTheUserMayChooseAnotherFormat) {
  ASSERT_FALSE(run(std::string(to_skills) + "<Enter><Enter><Enter>Y2"));
  const platform::Screen& dialog = at_wait(7);
  EXPECT_TRUE(screen_shows(dialog, 16, 1, R"(
         **  No skills have been entered.
         For a targeted resume at least one skill must be entered.
              Which would you like to do...
                  1. Enter skills
                  2. Choose another format

              Which of the above? (1 or 2) )"));
  EXPECT_EQ(colours_at(dialog, 16, 10), "14/0");
  // Back at the format screen; the résumé begun is gone, header and all.
  EXPECT_EQ(text_at(machine.screen, 8, 8, 48), "There are three resume formats available:");
  EXPECT_EQ(colours_at(machine.screen, 12, 29), "14/4") << "the bar stays on the targeted format";
  EXPECT_FALSE(std::filesystem::exists(resume_file()));
}

TEST_F(TargetedTest, EnterSkillsAgainAfterAnEmptyForm) {
  ASSERT_TRUE(
      run(std::string(to_skills) + "<Enter><Enter><Enter>Y1coordinating<Enter><Enter><Enter>YC"));
  ASSERT_EQ(received_by(), "CVOUTPUT");
  const Lines found = headings();
  EXPECT_NE(std::find(found.begin(), found.end(), "ACCOMPLISHMENTS:"), found.end());
}

// Damaged person files: the composition shows what it can read, never
// crashes, and writes nothing but RESTEXT.DAT.
class DamagedFilesTest : public CvbuildTest {
 protected:
  // Runs the standard and the accomplishments format with enough answers
  // for every question the damage may bring up.
  void compose_each_format() {
    std::string answers;
    for (int i = 0; i < 60; ++i) answers += "1<Enter>";
    for (const char* format : {"SUY", "AUY"}) {
      SCOPED_TRACE(format);
      const auto before = files_of_person();
      run_on_files(std::string(format) + answers);
      EXPECT_EQ(files_of_person(), before) << "the person's files are only read";
      // The answers need not fit every question the damage brings up; what
      // counts is that nothing breaks and the résumé is whole records.
      ASSERT_TRUE(std::filesystem::exists(resume_file()));
      EXPECT_GE(std::filesystem::file_size(resume_file()), 4u * records::ResumeLine::size);
      EXPECT_EQ(std::filesystem::file_size(resume_file()) % records::ResumeLine::size, 0u);
      for (const auto& entry : std::filesystem::directory_iterator(machine.drive_dir('A'))) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.starts_with("LEE.") || name == "TMP.SKL" || name == "SKILL.TBL") << name;
      }
    }
  }

  std::vector<std::string> files_of_person() const {
    std::vector<std::string> contents;
    for (const char* extension : {"DMO", "OMN", "OKY"}) {
      contents.push_back(
          testing::read_file(machine.drive_dir('A') / (std::string("LEE.") + extension)));
    }
    return contents;
  }

  // Writes the sample person, then lets `damage` change the bytes of one file.
  void damage(const char* extension, const std::function<void(std::string&)>& change) {
    person.write(machine.drive_dir('A'), "LEE");
    const auto path = machine.drive_dir('A') / (std::string("LEE.") + extension);
    std::string bytes = testing::read_file(path);
    change(bytes);
    testing::write_file(path, bytes);
  }
};

TEST_F(DamagedFilesTest, ShortFiles) {
  for (const char* extension : {"DMO", "OMN", "OKY"}) {
    for (const std::size_t length : {0u, 1u, 100u, 129u}) {
      SCOPED_TRACE(std::string(extension) + " of " + std::to_string(length) + " bytes");
      damage(extension, [&](std::string& bytes) { bytes.resize(std::min(bytes.size(), length)); });
      compose_each_format();
    }
  }
}

TEST_F(DamagedFilesTest, GarbageBytes) {
  std::mt19937 random(20261222);
  for (int round = 0; round < 6; ++round) {
    for (const char* extension : {"DMO", "OMN", "OKY"}) {
      SCOPED_TRACE(std::string(extension) + " round " + std::to_string(round));
      damage(extension, [&](std::string& bytes) {
        // Garbage everywhere but the key prefix, so that the records are
        // still the person's and the writers see them.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
          const std::size_t in_record = i % (std::string(extension) == "DMO" ? 512 : 16);
          if (std::string(extension) != "OMN" && in_record < 11) continue;
          bytes[i] = static_cast<char>(random() & 0xFF);
        }
      });
      compose_each_format();
    }
  }
}

// An index that does not describe the history (missing, cut at a whole
// entry, written over, a directory in its place) is read as rebuilt from
// the history: the résumé is the one of the whole files, and the first
// format screen says what happened.
TEST_F(DamagedFilesTest, AnIndexThatDisagreesIsReadAsRebuiltFromTheHistory) {
  std::string keys = "SUY";
  for (int i = 0; i < 60; ++i) keys += "1<Enter>";
  run(keys);
  const Lines whole = resume_lines();
  ASSERT_GT(whole.size(), 20u);
  const auto index = machine.drive_dir('A') / "LEE.OKY";
  struct Case {
    const char* what;
    std::function<void()> damage;
  };
  const Case cases[] = {
      {"missing", [&] { std::filesystem::remove(index); }},
      {"cut at a whole entry", [&] { std::filesystem::resize_file(index, 16); }},
      {"random bytes",
       [&] {
         std::string noise(testing::read_file(index).size(), ' ');
         for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 89 + 3);
         testing::write_file(index, noise);
       }},
      {"a directory",
       [&] {
         std::filesystem::remove(index);
         std::filesystem::create_directory(index);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    person.write(machine.drive_dir('A'), "LEE");
    c.damage();
    run_on_files(keys);
    EXPECT_EQ(resume_lines(), whole);
    EXPECT_EQ(trimmed_right(testing::row_text(at_wait(0), 23)),
              std::string(10, ' ') + "A:LEE.OKY was damaged and has been rebuilt from A:LEE.OMN.");
    std::filesystem::remove_all(index);
  }
}

TEST_F(DamagedFilesTest, IndexEntriesPastTheHistoryAndUnknownSkills) {
  // Every summary holds codes no table knows, and the history file lost
  // its second half.
  records::HeaderRecord& header = person.header();
  for (int i = 1; i <= 30; ++i)
    header.set_skill_usage(i, {0x7F, static_cast<std::int16_t>(20000 + i)});
  records::PositionSlot slot = header.position_slot(2);
  for (int j = 1; j <= 6; ++j) slot.set_skill_code(j, static_cast<std::int16_t>(-j));
  slot.set_duration(-32768);
  header.set_position_slot(2, slot);
  damage("OMN", [](std::string& bytes) { bytes.resize(bytes.size() / 2); });
  compose_each_format();
}

}  // namespace
}  // namespace vocato::compose
