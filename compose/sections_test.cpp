// The section writers on fixtures of person files written byte by byte:
// the lines each writes, and the notices and questions on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/test_support/screen_region.h"
#include "compose/resume_text_rendering.h"
#include "compose/resume_texts.h"
#include "compose/section_writers.h"
#include "compose/test_support/compose_fixture.h"
#include "records/dates.h"

namespace vocato::compose {
namespace {

using records::HistoryRecord;
using records::test::put_date;
using records::test::put_text;
using test::CompositionTest;
using Lines = std::vector<std::string>;

const std::string two_blanks_then = " |";

// Lines with the two blank lines every heading brings before it.
Lines headed(std::initializer_list<std::string> lines) {
  // In these views the text before the bar shows the line's flag and the text after it the line
  // itself, so " |" is an empty line without a flag.
  Lines out{" |", " |"};
  out.insert(out.end(), lines);
  return out;
}

// Replaces the fixture's person with the full sample person before each test, so these tests have
// records for the sections they compose.
class SampleTest : public CompositionTest {
 protected:
  SampleTest() { person = records::test::sample_person(); }
};

// One person, one row per section writer, and the whole text each produces. The rows are the
// reference for the layout: a change in margins, wrapping, order or flags shows up here first.
TEST_F(SampleTest, EverySectionOfTheSamplePerson) {
  struct Case {
    const char* section;
    SectionWriter writer;
    // The keystrokes that answer the writer's questions; empty where the sample person has enough
    // on file for nothing to be asked.
    const char* keys;
    Lines lines;
  };
  // The last row shows how a reference is put together: name and title joined by a comma,
  // organisation and telephone come from the name part, and street and place line from the address
  // part. In the experience row the concurrent position stands indented under the present one,
  // before the former positions.
  const Case cases[] = {
      {"objective", write_objective, "C",
       headed(
           {"_1|CAREER OBJECTIVE:", "1|     A senior operations role in regional logistics, where",
            " |     dispatch, training and customer service come together."})},
      {"summary", write_summary, "",
       headed({"_2|SUMMARY:", " |",
               " |     More than 28 years of experience and education in COORDINATING,",
               " |     STAFF TRAINING and CUSTOMER SERVICE including management."})},
      {"education", write_education, "",
       headed({"_1|EDUCATION:", "1|     2002  BA    University of Illinois       Business Admin.",
               " |     2010  CERT  Midwest Logistics Inst.      Supply Chain",
               "1|  Academic Awards:", " |     2002        Dean's List",
               "1|  Specialized Training:", " |     2021        Lean Operations Workshop",
               " |     2012        Forklift Safety Certification",
               "1|  Licenses:", " |     1999        Commercial Driver's License, Class B"})},
      {"experience", write_experience, "",
       headed({"_1|EXPERIENCE:",
               "1|     2019-Present: Operations Manager",
               " |          Prairie Freight Co., 400 Depot St.",
               " |          Springfield, IL 62702",
               " |          Runs the dispatch office of a regional freight carrier.",
               " |          Plans daily routes for 40 trucks and 60 drivers.",
               " |          Hires and trains the dispatch staff.",
               "1|          Concurrent Positions:",
               "1|          2015-Present: Volunteer Coach",
               " |                    Springfield Youth Club",
               " |                    Coaches an under-12 soccer team on weekends.",
               "1|     2003-2019: Shift Supervisor",
               " |          Metro Couriers, 1 Main St.",
               " |          Peoria, IL 61602",
               " |          Dispatched drivers and kept the delivery records.",
               "1|     1998-2003: Dispatcher",
               " |          Lakeside Transport, 1 Main St.",
               " |          Decatur, IL 61602",
               " |          Dispatched drivers and kept the delivery records.",
               "1|     1995-1998: Warehouse Clerk, Central Supply",
               " |          Received and shelved stock for 30 stores."})},
      {"accomplishments", write_accomplishments, "",
       headed({"_1|ACCOMPLISHMENTS:", " |     *    Cut empty miles by 18% with a new routing plan.",
               " |           Saved $240,000 in fuel in the first year.",
               " |     *    Brought on-time deliveries from 88% to 97%.",
               " |     *    Trained 25 new couriers a year.",
               " |     *    Moved the dispatch log from paper to computer."})},
      {"publications and presentations", write_publications_and_presentations, "",
       headed({"_1|PUBLICATIONS AND PRESENTATIONS:", "1|  Publications:",
               "1|     2016: Routing Small Fleets Efficiently",
               " |           Freight Today, volume 12",
               "1|  Presentations:", "1|     2018: Dispatch Without Drama",
               " |           Midwest Logistics Conference"})},
      {"civic activities", write_civic_activities, "",
       headed({"_1|CIVIC/PROFESSIONAL ACTIVITIES:",
               "1|     2014: Board member, Springfield Food Bank"})},
      {"references", write_references, "",
       headed({"_1|REFERENCES:", "1|     Dana Reyes, Director of Operations",
               " |           Prairie Freight Co.", " |           (217) 555-0111x0007",
               " |           400 Depot St.", " |           Springfield, IL 62702"})},
  };
  for (const Case& c : cases) {
    // EXPECT rather than ASSERT, so one failing section is named and the others still run.
    EXPECT_EQ(compose(c.writer, c.keys), c.lines) << c.section;
  }
}

// Centring is within 75 columns, rounded down: the name has 14 characters, and (75 - 14) / 2 gives
// 30 blanks. The 17 trailing blanks passed with the name must be trimmed first, or it would move
// to the left. Name, street and place are put in capitals, while telephone labels and web
// addresses keep their case.
TEST_F(SampleTest, TheHeaderIsCentredAndUpperCased) {
  test::MemoryResume resume;
  ResumeWriter writer(resume);
  render_resume_header(resume_header(person.header(), person.header_extension(),
                                     "Lee B. Example" + std::string(17, ' ')),
                       writer);
  EXPECT_EQ(
      resume.views(),
      (Lines{"H|" + std::string(30, ' ') + "LEE B. EXAMPLE",
             "H|" + std::string(30, ' ') + "12 HARBOUR ROAD",
             "H|" + std::string(24, ' ') + "SPRINGFIELD, IL 62701-1234",
             "H|" + std::string(13, ' ') + "Home: (217) 555-0123  Office: (217) 555-0199x0042",
             "H|" + std::string(19, ' ') + "lee@example.org  linkedin.com/in/leeb"}));
}

// Checks which blank parts drop out and which keep their room. The missing street still takes a
// line, the missing state still takes its two columns between the comma and the zip code, and the
// missing e-mail and web addresses leave no line at all.
TEST_F(CompositionTest, TheHeaderLeavesOutWhatIsBlank) {
  test::MemoryResume resume;
  ResumeWriter writer(resume);
  person.header().set_text(records::bytes_at(100, 122), "Peoria");
  person.header().set_text(records::bytes_at(125, 129), "61602");
  // The 14 bytes are three for the area code, seven for the number and four for the extension.
  // With the outer two groups blank, the brackets and the "x" go too, leaving 555-0199.
  person.header().set_text(records::bytes_at(144, 157), "   5550199    ");
  // The e-mail address takes these 42 bytes, and the web address the first 60 of the extension;
  // both are blanked so that the telephones end the header.
  person.header().set_text(records::bytes_at(158, 199), "");
  person.header_extension().set_text(records::bytes_at(1, 60), "");
  render_resume_header(resume_header(person.header(), person.header_extension(), "Lee B. Example"),
                       writer);
  EXPECT_EQ(resume.views(), (Lines{"H|" + std::string(30, ' ') + "LEE B. EXAMPLE", "H|",
                                   "H|" + std::string(29, ' ') + "PEORIA,    61602",
                                   "H|" + std::string(29, ' ') + "Office: 555-0199"}));
  // The view of the missing street shows no text, so the flag is checked on the stored line
  // itself.
  EXPECT_EQ(resume.lines[1].flag(), records::line_flag::header) << "an empty line is written too";
}

// The e-mail and web addresses: one line after the telephones when they fit
// in its 75 columns, else one line each; none when both are blank.
TEST(ResumeHeader, TheAddressesLineAfterTheTelephones) {
  struct Case {
    const char* what;
    std::string email;
    std::string web;
    // The lines expected after the first four, which are name, street, place and telephones.
    Lines addresses;
  };
  // The full widths of the two fields. With the two blanks between them they would need 42 + 2 +
  // 60 = 104 columns, so they have to be split, each line being centred by itself.
  const std::string longest_email(42, 'e');
  const std::string longest_web(60, 'w');
  const std::vector<Case> cases = {
      {"both",
       "lee@example.org",
       "linkedin.com/in/leeb",
       {"H|" + std::string(19, ' ') + "lee@example.org  linkedin.com/in/leeb"}},
      {"e-mail only", "lee@example.org", "", {"H|" + std::string(30, ' ') + "lee@example.org"}},
      {"web only", "", "lee.example", {"H|" + std::string(32, ' ') + "lee.example"}},
      {"too long for one line",
       longest_email,
       longest_web,
       {"H|" + std::string(16, ' ') + longest_email, "H|" + std::string(7, ' ') + longest_web}},
      {"neither", "", "", {}},
  };
  for (const Case& c : cases) {
    // Only the name and the two addresses are filled. The street, place and telephone lines are
    // still written, which is why the addresses begin at index 4 in each case.
    resume::Header header;
    header.name = "Lee";
    header.email = c.email;
    header.web = c.web;
    test::MemoryResume resume;
    ResumeWriter writer(resume);
    render_resume_header(header, writer);
    const Lines lines = resume.views();
    // Guards the iterator below: begin() + 4 is valid only when the four fixed lines are there.
    ASSERT_GE(lines.size(), 4u) << c.what;
    EXPECT_EQ(Lines(lines.begin() + 4, lines.end()), c.addresses) << c.what;
  }
}

// Takes the second menu entry and checks both the heading it leads to and the menu as it looked
// before the choice.
TEST_F(SampleTest, TheJobObjectiveHeadingAndTheMenuForIt) {
  const Lines lines = compose(write_objective, "<Down><Enter>");
  ASSERT_GE(lines.size(), 3u);
  // Indexes 0 and 1 are the blank lines before the heading.
  EXPECT_EQ(lines[2], "_1|JOB OBJECTIVE:");
  // The screen kept at the first wait for a key, so <Down> has not moved the light bar yet and
  // Career Objective is still the highlighted entry.
  const auto& menu = f.keys.at_wait(0);
  EXPECT_EQ(testing::text_at(menu, 1, 1, 41), "Which Objective heading would you prefer:");
  EXPECT_EQ(testing::text_at(menu, 4, 10, 27), " Career Objective ");
  EXPECT_EQ(testing::colours_at(menu, 4, 11), "14/4");
  EXPECT_EQ(testing::text_at(menu, 5, 10, 24), " Job Objective ");
}

// A person without material for a section gets its notice instead.
TEST_F(CompositionTest, NoticesForSectionsLeftOut) {
  struct Case {
    const char* section;
    SectionWriter writer;
    Lines notice;
  };
  const std::string deleted = "           Section Deleted from Resume";
  const Case cases[] = {
      {"objective",
       write_objective,
       {"No CAREER OBJECTIVES on record.", "Section deleted from resume."}},
      {"summary", write_summary, {"ATTENTION: No SKILLS on record.", deleted}},
      {"accomplishments",
       write_accomplishments,
       {"ATTENTION: No ACCOMPLISHMENTS records", deleted}},
      {"publications",
       write_publications_and_presentations,
       {"ATTENTION: No PUBLICATIONS or PRESENTATIONS records.", deleted}},
      {"civic activities",
       write_civic_activities,
       {"ATTENTION: No CIVIC/PROFESSIONAL ACTIVITIES records.", deleted}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compose(c.writer), Lines{}) << c.section;
    // Row 3 is compared as well, to show that the notice ends after two lines.
    EXPECT_EQ((Lines{shown_row(1), shown_row(2), shown_row(3)}),
              (Lines{c.notice[0], c.notice[1], ""}))
        << c.section << "\n"
        << dump();
  }
}

// A person built entry by entry, with the usage table the save would keep.
class SmallPersonTest : public CompositionTest {
 protected:
  // Appends one entry to the usage table, numbered from 1. The bits say in which kinds of record
  // the skill code is used; in these tests 1 goes with education (type 51), 2 with training (52),
  // 4 with awards (54), 8 with licenses (56), 16 with publications (70), 32 with presentations
  // (72) and 64 with civic activities. A record added without its mark is not what a saved file
  // would hold.
  void uses(std::int16_t code, std::uint8_t bits) {
    person.header().set_skill_usage(++usage_entries_, {bits, code});
  }
  // Adds a training, award, license or education record: date at byte 15, text in 17 to 56, skill
  // code at 57. Dates are (year - 1900) * 100 plus the month, with month 0 when only the year is
  // given, so 12100 is 2021 and 11903 is March 2019.
  HistoryRecord& dated(std::uint8_t type, std::int16_t year, std::string_view text,
                       std::int16_t skill) {
    HistoryRecord& record = person.add(type, records::newest_first_value(year), 1);
    put_date(record, 15, year);
    put_text(record, 17, 56, text);
    record.set_int16_at(57, skill);
    return record;
  }
  // Adds the high school record, type 50. The status letter decides which of the three dates the
  // entry uses, so callers pass 0 for those that do not matter.
  HistoryRecord& high_school(char status, std::int16_t graduated, std::int16_t from,
                             std::int16_t to) {
    HistoryRecord& record = person.add(50, 0, 1);
    record.set_byte_at(15, static_cast<std::uint8_t>(status));
    put_date(record, 16, graduated);
    put_date(record, 18, from);
    put_date(record, 20, to);
    put_text(record, 22, 48, "Springfield High School");
    return record;
  }
  // Adds a publication or presentation. Unlike in dated(), the skill code comes before the text,
  // at byte 17, and the text starts at 19.
  HistoryRecord& listed(std::uint8_t type, std::int16_t year, std::string_view text,
                        std::int16_t skill) {
    HistoryRecord& record = person.add(type, records::newest_first_value(year), 1);
    put_date(record, 15, year);
    record.set_int16_at(17, skill);
    put_text(record, 19, 58, text);
    return record;
  }

  // Past position slot k from `from` to `to` with skills in places 1-6.
  void past_slot(int k, std::int16_t from, std::int16_t to, std::array<std::int16_t, 6> codes) {
    records::PositionSlot slot;
    // The result is dereferenced without a check, so from and to must be a pair that has a
    // duration. From 9806 to 10306 is five years.
    slot.set_duration(static_cast<std::int16_t>(*records::duration_months(from, to)));
    slot.set_from_date(from);
    slot.set_to_date(to);
    // Places count from 1 and the array from 0. A code of 0 leaves its place empty.
    for (int j = 1; j <= 6; ++j) slot.set_skill_code(j, codes[static_cast<std::size_t>(j - 1)]);
    person.header().set_position_slot(k, slot);
  }

 private:
  // Runs on for the whole test: replacing the person after a call to uses() would not start the
  // numbering again.
  int usage_entries_ = 0;
};

// Covers the wording for each status letter. Y and E take the year from the graduation date, 9400
// giving 1994; N gives the span from 9009 to 9206 as 1990-1992; a blank status with a start date
// gives 2023-Present.
TEST_F(SmallPersonTest, HighSchoolEntries) {
  struct Case {
    char status;
    std::int16_t graduated, from, to;
    const char* line;
  };
  const Case cases[] = {
      {'Y', 9400, 9009, 9406, "1994      Graduated from Springfield High School"},
      {'E', 10300, 0, 0, "2003      Awarded High School Equivalency"},
      {'N', 0, 9009, 9206, "Attended high school: Springfield High School: 1990-1992"},
      {' ', 0, 12309, 0, "Attending Springfield High School: 2023-Present"},
      {'X', 0, 12309, 12406, ""},  // no rule: an empty paragraph
  };
  for (const Case& c : cases) {
    // A new person for each case; otherwise the high school records of earlier cases would pile up
    // on the same key.
    person = records::test::PersonFileBuilder("Lee B. Example");
    high_school(c.status, c.graduated, c.from, c.to);
    // "Y" to the question puts the entry in.
    const Lines lines = compose(write_education, "Y<Enter>");
    // The table leaves out the margin of five blanks. The case without text expects an empty line
    // with no margin.
    const std::string line = *c.line == '\0' ? " |" : std::string(" |     ") + c.line;
    EXPECT_EQ(lines, headed({"_1|EDUCATION:", line})) << c.status;
  }
}

// The person has a high school record and an award but no later education. The answer decides
// about the whole section: with yes the award follows under its subheading, with no it is left out
// although it is on file. A small y counts as yes.
TEST_F(SmallPersonTest, WithoutPostSecondaryEducationTheHighSchoolEntryIsOffered) {
  high_school('Y', 9400, 9009, 9406);
  dated(54, 9400, "Honor Roll", 1145);
  uses(1145, 4);
  EXPECT_EQ(compose(write_education, "y<Enter>"),
            headed({"_1|EDUCATION:", " |     1994      Graduated from Springfield High School",
                    "1|  Academic Awards:", " |     1994        Honor Roll"}));
  // The last wait is the one before <Enter>, so the typed y already stands after the question.
  const Lines question = rows_at_last_wait();
  const Lines expected{"ATTENTION: No Post Secondary Education entries...",
                       "High School Education entry shows:", "EDUCATION:",
                       "1994      Graduated from Springfield High School",
                       "Do you want High School Education entry in the resume? [Y/N]: y"};
  // ASSERT, because the loop below indexes question by the size of expected.
  ASSERT_GE(question.size(), expected.size()) << dump();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Looks for the text anywhere in the row, so indentation and padding do not matter here.
    EXPECT_NE(question[i].find(expected[i]), std::string::npos) << question[i];
  }
  // Enter alone is no: nothing at all is written.
  EXPECT_EQ(compose(write_education, "<Enter>"), Lines{});
}

// Without education entries there is no EDUCATION heading to stand under, so training and licenses
// become sections of their own, each with capitals and two blank lines before it. The full list is
// spelled out because headed() adds only the first pair of blanks.
TEST_F(SmallPersonTest, TrainingAndLicensesTakeHeadingsOfTheirOwnWithoutEducation) {
  dated(52, 12100, "Lean Operations Workshop", 1097);
  dated(56, 9900, "Commercial Driver's License", 1193);
  uses(1097, 2);
  uses(1193, 8);
  EXPECT_EQ(
      compose(write_education),
      (Lines{" |", " |", "_1|SPECIALIZED TRAINING:", " |     2021        Lean Operations Workshop",
             " |", " |", "_1|LICENSES:", " |     1999        Commercial Driver's License"}));
  EXPECT_EQ(shown_row(1), "ATTENTION: No Education Records Available") << dump();
}

// Code 1097 is COORDINATING, the only targeted skill. Of two publications and two trainings, the
// ones with 1097 stay, while those with 1025 and 1253 must go.
TEST_F(SmallPersonTest, TheTargetedFormatListsOnlyEntriesOfTheTargetedSkills) {
  dated(51, 10200, "", 1145).set_byte_at(70, '3');
  dated(52, 12100, "Lean Operations Workshop", 1097);
  dated(52, 11200, "Forklift Safety", 1253);
  listed(70, 11600, "Routing Small Fleets", 1025);
  listed(70, 11500, "Coordinating Drivers", 1097);
  // Two marks in one entry: this skill is used in a training record and in a publication.
  uses(1097, 2 | 16);
  uses(1253, 2);
  uses(1025, 16);
  uses(1145, 1);
  person.header().set_present_start_date(11903);
  records::PositionSlot present;
  // The present position has both training skills, so having experience in 1253 is not enough to
  // keep the forklift entry; it has to be targeted.
  present.set_skill_code(1, 1097);
  present.set_skill_code(2, 1253);
  person.header().set_position_slot(1, present);

  EXPECT_EQ(compose_targeted(write_publications_and_presentations, {"COORDINATING"}),
            headed({"_1|PUBLICATIONS:", "1|     2015: Coordinating Drivers"}));
  // Education comes along with the targeted skills: RESEARCH's mark moved to them.
  const Lines education = compose_targeted(write_education, {"COORDINATING"});
  // Makes index 2 and end() - 2 valid for the checks below.
  ASSERT_GE(education.size(), 6u);
  EXPECT_EQ(education[2], "_1|EDUCATION:");
  // The 2012 training would follow the 2021 one if it were kept, so these last two lines also
  // prove that it is gone.
  EXPECT_EQ(Lines(education.end() - 2, education.end()),
            (Lines{"1|  Specialized Training:", " |     2021        Lean Operations Workshop"}));
}

// Builds positions from their first part only: type 20 is the present position, 40 a former one
// and 30 a concurrent one.
class ExperienceTest : public SmallPersonTest {
 protected:
  // The present position has no end date, so its title starts at byte 17, right after the start
  // date, with the organisation from 40.
  void add_present() {
    HistoryRecord& part1 = person.add(20, records::newest_first_value(11903), 1);
    put_date(part1, 15, 11903);
    put_text(part1, 17, 39, "Operations Manager");
    put_text(part1, 40, 62, "Prairie Freight Co.");
  }
  // The end date at byte 17 moves the title to 19. No organisation or address is filled in, which
  // is why a former position prints two lines holding just a comma.
  void add_former(std::int16_t from, std::int16_t to) {
    HistoryRecord& part1 = person.add(40, records::newest_first_value(from), 1);
    put_date(part1, 15, from);
    put_date(part1, 17, to);
    put_text(part1, 19, 41, "Dispatcher");
  }
};

// With only a former position on file, the writer asks before it goes on. The answer 1 is taken
// without <Enter> and the section is written with what there is.
TEST_F(ExperienceTest, AMissingPresentPositionIsAskedAbout) {
  add_former(9806, 10306);
  EXPECT_EQ(
      compose(write_experience, "1"),
      headed({"_1|EXPERIENCE:", "1|     1998-2003: Dispatcher", " |          ,", " |          ,"}));
  const auto& dialog = f.keys.at_wait(0);
  // Two empty lines, the notice, then the question on row 21.
  EXPECT_TRUE(testing::screen_shows(dialog, 3, 1, R"(
ATTENTION: No PRESENT POSITION in record.
 IF THIS IS WRONG, PLEASE CHECK DATABASE BY
 EXITING TO MAIN MENU AND CALLING FOR
        * DATA ENTRY (to update files)
 Which do you want to do:  1. Continue with Resume
                           2. Exit to Menu)"));
  EXPECT_TRUE(testing::screen_shows(dialog, 21, 22, "Which of the above do you want to do? "));
  EXPECT_EQ(dialog.cursor_row(), 21);
  // The question starts in column 22 and is 38 characters long with its closing blank, so the
  // cursor waits in column 60.
  EXPECT_EQ(dialog.cursor_col(), 60);
}

// The answer "1" leaves the cursor after it on row 21; the notice of the
// next section starts a line of its own below it.
TEST_F(ExperienceTest, ANoticeAfterTheAnswerStartsAtColumnOneOfTheNextLine) {
  add_former(9806, 10306);
  // Both writers run on one composition, so the second starts with the cursor where the first left
  // it. Two separate calls of compose would not show this.
  compose(
      [](Composition& c) {
        write_experience(c);
        write_publications_and_presentations(c);
      },
      "1");
  // The notice's lines scroll the screen: the question is found where it went.
  const std::string question = std::string(21, ' ') + "Which of the above do you want to do? 1";
  // Stops at row 24 at the latest; the ASSERT below then fails with a dump of the screen if the
  // question was not found.
  int row = 1;
  while (row < 24 && shown_row(row) != question) ++row;
  ASSERT_EQ(shown_row(row), question) << dump();
  EXPECT_EQ(shown_row(row + 1), "ATTENTION: No PUBLICATIONS or PRESENTATIONS records.") << dump();
  EXPECT_EQ(shown_row(row + 2), "           Section Deleted from Resume") << dump();
}

// The reverse of the missing present position: here no former one is on file, and the answer 2
// leaves the writer by throwing HandOver instead of returning lines.
TEST_F(ExperienceTest, ExitToMenuHandsOverToTheMainMenu) {
  add_present();
  try {
    compose(write_experience, "2");
    // Reached only when nothing was thrown. FAIL returns from the test, so the check after the
    // catch is skipped in that case.
    FAIL() << "no hand-over";
  } catch (const HandOver& hand_over) {
    EXPECT_EQ(hand_over.program, "CVHUB");
  }
  EXPECT_NE(row(3).find("ATTENTION: No FORMER POSITIONS in record."), std::string::npos) << dump();
}

// Stored dates go on counting past 99, so 10012 is December 2000 and later than 9901 as a plain
// number. The spans print as 1999-2000 and 1998-2003, with four-digit years on both sides.
TEST_F(ExperienceTest, DatesOnBothSidesOf2000AndAnOpenConcurrentPosition) {
  add_present();
  add_former(9806, 10306);
  HistoryRecord& concurrent = person.add(30, records::newest_first_value(9901), 1);
  put_date(concurrent, 15, 9901);
  put_date(concurrent, 17, 10012);
  put_text(concurrent, 19, 41, "Night Dispatcher");
  const Lines lines = compose(write_experience);
  // Index 3 follows the two blanks and the section heading. Each position takes three lines here,
  // and the concurrent one has a heading before it, which puts the titles at 3, 7 and 10.
  EXPECT_EQ(lines[3], "1|     2019-Present: Operations Manager");
  EXPECT_EQ(lines[7], "1|          1999-2000: Night Dispatcher");
  EXPECT_EQ(lines[10], "1|     1998-2003: Dispatcher");
}

// Compared with the full list in the sample test, only "Trained 25 new couriers a year." is
// missing: it belongs to the position in between.
TEST_F(SampleTest, TheTargetedWalkTakesTheAccomplishmentsOfPositionsWithATargetedSkill) {
  // CUSTOMER SERVICE is a skill of the present position and of the
  // 1998-2003 one, not of the one between.
  EXPECT_EQ(
      compose_targeted(write_accomplishments, {"CUSTOMER SERVICE"}),
      headed({"_1|ACCOMPLISHMENTS:", " |     *    Cut empty miles by 18% with a new routing plan.",
              " |           Saved $240,000 in fuel in the first year.",
              " |     *    Brought on-time deliveries from 88% to 97%.",
              " |     *    Moved the dispatch log from paper to computer."}));
}

// Guards against a search that slides over the codes byte by byte. Stored low byte first, the two
// codes are 51 04 57 04 in hex, and the middle pair read as one code would be 0x5704, a false
// match.
TEST_F(SmallPersonTest, TheTargetedWalkComparesWholeSkillCodes) {
  // Codes 0x0451 (1105) and 0x0457 (1111) stand side by side; their bytes
  // 0x04 0x57 ... never make up the targeted code 0x5704 (22276).
  skills.push_back({22276, "MISALIGNED"});
  // Part 5 holds the skill codes of the accomplishment and part 6 its text, both under the same
  // key.
  HistoryRecord& part5 = person.add(40, records::newest_first_value(9806), 5);
  part5.set_int16_at(15, 1105);
  part5.set_int16_at(17, 0x0457);
  put_text(person.add(40, records::newest_first_value(9806), 6), 15, 71, "Not for this skill.");
  // The position slot does carry the targeted code, so the empty result has to come from the codes
  // in part 5.
  past_slot(2, 9806, 10306, {22276, 0, 0, 0, 0, 0});
  EXPECT_EQ(compose_targeted(write_accomplishments, {"MISALIGNED"}), Lines{});
}

// The usage table claims a civic activity, but no such record exists. The writer must find that
// out before it writes the heading.
TEST_F(SmallPersonTest, CivicActivitiesMarkedButNoneOnFile) {
  uses(1097, 64);
  EXPECT_EQ(compose(write_civic_activities), Lines{}) << "no heading without an entry under it";
  EXPECT_EQ(shown_row(1), "ATTENTION: No CIVIC/PROFESSIONAL ACTIVITIES records.");
}

// With presentations alone, the section heading names just them and the Presentations subheading
// is dropped.
TEST_F(SmallPersonTest, OnlyPresentationsGetTheirOwnHeading) {
  listed(72, 11800, "Dispatch Without Drama", 1012);
  uses(1012, 32);
  EXPECT_EQ(compose(write_publications_and_presentations),
            headed({"_1|PRESENTATIONS:", "1|     2018: Dispatch Without Drama"}));
}

// With no reference records the dialog decides. Yes gives a section with an empty heading, so only
// one blank line comes before the message.
TEST_F(SmallPersonTest, WithoutReferencesTheUserMayOfferThem) {
  EXPECT_EQ(compose(write_references, "Y<Enter>"),
            (Lines{" |", " |     REFERENCES AVAILABLE UPON REQUEST"}));
  EXPECT_EQ(shown_row(1), "No REFERENCES on record.");
  EXPECT_EQ(shown_row(2), "Would you like to show the");
  EXPECT_EQ(shown_row(3), "(REFERENCES AVAILABLE UPON REQUEST) message [Y/N]: Y");
  // Column 48 is the N of [Y/N] in the row checked above.
  EXPECT_EQ(testing::colours_at(f.machine.screen, 3, 48), "14/0") << "N stands out";
  // An answer other than Y counts as no, and nothing is written.
  EXPECT_EQ(compose(write_references, "x<Enter>"), Lines{});
}

// Part 3 is odd and opens the entry; part 4 is even and completes it. With title, organisation,
// telephone, street and city blank, the name line has no comma and the place line is just the zip
// code.
TEST_F(SmallPersonTest, AReferenceWithoutTitleOrPhone) {
  HistoryRecord& name = person.add(80, 0xFFFF, 3);
  put_text(name, 15, 45, "Sam Ortiz");
  HistoryRecord& address = person.add(80, 0xFFFF, 4);
  put_text(address, 69, 77, "62702");
  EXPECT_EQ(compose(write_references),
            headed({"_1|REFERENCES:", "1|     Sam Ortiz", " |           62702"}));
}

class SummaryTableTest : public SmallPersonTest {
 protected:
  // Six skills with five years each: more than three compete.
  SummaryTableTest() {
    // Each slot spans five years and gives them to each of its skills, so all six compete with
    // equal months.
    past_slot(2, 10301, 10801, {1097, 1157, 1181, 0, 0, 0});
    // 9999 is in no skills table, so this skill is counted but has no name.
    past_slot(3, 9801, 10301, {1025, 9999, 1061, 0, 0, 0});
  }
};

// Six candidates are more than three, so the table is shown. The numbers 6, 1 and 4 are typed in
// that order, and the sentence names the skills in the same order, not in the order of the table.
TEST_F(SummaryTableTest, MoreThanThreeCandidatesAreChosenByNumber) {
  const Lines lines = compose(write_summary, "6<Enter>1<Enter>4<Enter>Y");
  const auto& table = f.keys.at_wait(0);
  EXPECT_EQ(testing::text_at(table, 2, 10, 60),
            "Which skills do you want to include in the summary?");
  EXPECT_EQ(testing::colours_at(table, 4, 2), "15/11");
  std::vector<std::string> rows;
  // One row more than there are candidates: the empty last one shows that the table ends after
  // six.
  for (int r = 5; r <= 11; ++r) rows.push_back(trimmed(testing::row_text(table, r)));
  // Number, name, years and months, P/S code; a code no table holds is
  // shown as an invalid skill.
  EXPECT_EQ(rows,
            (Lines{" 1. REPORT WRITING        5   0  4", " 2. ** INVALID  SKILL **  5   0  4",
                   " 3. COMPUTER LITERACY     5   0  4", " 4. COORDINATING          5   0  4",
                   " 5. CUSTOMER SERVICE      5   0  4", " 6. STAFF TRAINING        5   0  4", ""}))
      << testing::screen_dump(table);
  EXPECT_EQ(testing::text_at(table, 17, 4, 10), "* P/S C");
  EXPECT_EQ(testing::text_at(table, 20, 10, 17), "SKILL #:");
  EXPECT_EQ(lines, headed({"_2|SUMMARY:", " |",
                           " |     5 years of experience in STAFF TRAINING, REPORT WRITING and",
                           " |     COORDINATING."}));
}

// Two tries are refused before the third is taken. Each key is one wait, counted from 0: the first
// try uses waits 0 to 6 and its message stands at 7, the second starts at 8 with the repeated
// number reported at 12, and its refusal stands at 16. Adding or removing a key moves these
// indexes.
TEST_F(SummaryTableTest, ChoicesOutsideTheTableAreRefused) {
  // 7 is no candidate; the same number twice is refused as it is typed;
  // End ends the form with the third field blank, which is no choice.
  const Lines lines = compose(write_summary,
                              "1<Enter>7<Enter>2<Enter>Y<Space>"
                              "1<Enter>1<Enter><Space>3<End>Y<Space>"
                              "4<Enter>5<Enter>6<Enter>Y");
  const auto& refused = f.keys.at_wait(7);
  EXPECT_EQ(testing::text_at(refused, 22, 34, 47), "INVALID SKILLS")
      << testing::screen_dump(refused);
  EXPECT_EQ(testing::colours_at(refused, 22, 34), "14/0");
  EXPECT_EQ(testing::text_at(refused, 23, 27, 51), "Press any key to continue");
  EXPECT_EQ(testing::text_at(f.keys.at_wait(12), 20, 22, 34), "DUP ON SCREEN");
  EXPECT_EQ(testing::text_at(f.keys.at_wait(8), 20, 19, 26), "        ")
      << "a new try starts blank";
  EXPECT_EQ(testing::text_at(f.keys.at_wait(16), 22, 34, 47), "INVALID SKILLS");
  EXPECT_EQ(f.machine.screen.beeps(), 2);
  // Numbers 4, 5 and 6 of the third try, in the order typed; nothing is left over from the refused
  // tries.
  EXPECT_EQ(lines, headed({"_2|SUMMARY:", " |",
                           " |     5 years of experience in COORDINATING, CUSTOMER SERVICE and",
                           " |     STAFF TRAINING."}));
}

// CUSTOMER SERVICE, code 1157, is in both slots: five years from 9801 to 10301 and six from 10301
// to 10901 make the 11 in the sentence. COORDINATING has only the first five and comes second,
// although it was targeted first. Code 1181, STAFF TRAINING, is on file but not targeted, so it is
// not named.
TEST_F(SmallPersonTest, TheTargetedSummarySpeaksOfTheTargetedSkills) {
  // The empty third place shows that a gap does not hide the code after it from the slot.
  past_slot(2, 9801, 10301, {1097, 1157, 0, 1181, 0, 0});
  past_slot(3, 10301, 10901, {1157, 0, 0, 0, 0, 0});
  // The targeted rows, the most months first.
  EXPECT_EQ(compose_targeted(write_summary, {"COORDINATING", "", "CUSTOMER SERVICE"}),
            headed({"_1|SUMMARY:", " |",
                    " |     11 years of experience in CUSTOMER SERVICE and COORDINATING."}));
}

}  // namespace
}  // namespace vocato::compose
