/*
 * Composes a résumé from the largest history without running a whole program. The constructor
 * writes LEE's files and the working skill table to the test machine's drive A. compose() reads
 * them back through the program context, tallies the skills and lets the section writers of the
 * first format fill a builder, whose document it returns.
 */
#include "compose/test_support/largest_composition.h"

#include <string>
#include <string_view>

#include "compose/composition.h"
#include "compose/resume_formats.h"
#include "compose/screen_dialog.h"
#include "compose/section_writers.h"
#include "records/dates.h"
#include "records/header_extension.h"
#include "records/test_support/sample_person.h"

namespace vocato::compose::test {

namespace {

SessionBlock session_of_lee() {
  SessionBlock session;
  session.data_drive = "A";
  session.skill_drive = "A";
  session.display_type = 2;
  session.file_name = "LEE";
  session.person_name = "Pat Q. Largest";
  // The 14 characters of the name and 17 blanks make a line of 31.
  session.resume_name_line = "Pat Q. Largest" + std::string(17, ' ');
  return session;
}

}  // namespace

// Members are built in the order the class declares them, not the order listed here, so machine
// must stay declared before platform_, and session and system_ before ctx_, which is built from
// both.
LargestComposition::LargestComposition()
    : session(session_of_lee()),
      platform_(machine.platform()),
      system_{platform_, programs_},
      ctx_(session, system_) {
  records::test::largest_history().write(machine.drive_dir('A'), "LEE");
  records::test::write_working_skill_table(machine.drive_dir('A'), records::test::sample_skills());
}

const resume::Document& LargestComposition::compose() {
  const auto open = [&](std::string_view name, std::size_t length) {
    return ctx_.drives().open(name, length, platform::OpenMode::random);
  };
  machine.type("C");  // the objective's heading
  const PersonRecords person(ctx_.guard, open("A:LEE.OKY", 16), open("A:LEE.OMN", 128));
  const ResumeSkills skills(ctx_.guard, open("A:SKILL.TBL", 4), open("A:TMP.SKL", 22));
  records::HeaderRecord header;
  records::HeaderExtension extension;
  {
    const auto file = open("A:LEE.DMO", 512);
    header.read_from(file, 1);
    extension = records::HeaderExtension::read_from_file(file);
  }
  history::SkillTally tally =
      history::tally_skills(header, records::stored_today(machine.clock.now()),
                            [&](std::int16_t code) { return skills.record_of_code(code); });
  // Replaces the builder of the previous call, so a reference returned by that call dangles from
  // here on.
  builder_.emplace(resume_header(header, extension, session.resume_name_line));
  ScreenDialog dialog(ctx_);
  Composition composition(dialog, person, header, skills, tally, *builder_);
  for (const ResumeSection& section : resume_formats().front().sections)
    section.writer(composition);
  return builder_->document();
}

}  // namespace vocato::compose::test
