/*
 * Runs one section writer against files on a test drive and returns the resume lines it leads to
 * as short strings. The constructor sets up the session; run writes the person's files and the
 * skill table, opens them, tallies the skills, narrows them if targets are given, and calls the
 * writer with the keys already queued. The document built is then rendered into a MemoryResume,
 * whose views the tests compare.
 */
#include "compose/test_support/compose_fixture.h"

#include "compose/person_records.h"
#include "compose/resume_builder.h"
#include "compose/resume_skills.h"
#include "compose/resume_text_rendering.h"
#include "compose/resume_texts.h"
#include "compose/screen_dialog.h"
#include "compose/targeted_skills.h"
#include "history/skill_tally.h"
#include "records/dates.h"

namespace vocato::compose::test {

void MemoryResume::put(long number, const records::ResumeLine& line) {
  ++puts;
  // Line numbers start at 1. Writing past the end grows the list, and skipped numbers hold default
  // lines until they are put.
  if (static_cast<std::size_t>(number) > lines.size())
    lines.resize(static_cast<std::size_t>(number));
  lines[static_cast<std::size_t>(number - 1)] = line;
}

// Short form for comparisons: the flag, a bar and the trimmed text without its first five
// characters. A header's flag shows as H, and a heading's is followed by its number of block
// lines.
std::string view_of(const records::ResumeLine& line) {
  std::string flag(1, static_cast<char>(line.flag()));
  if (line.flag() == records::line_flag::header) flag = "H";
  if (line.flag() == records::line_flag::heading) flag += std::to_string(line.block_lines());
  return flag + "|" + trimmed(line.line_text().substr(5));
}

std::vector<std::string> MemoryResume::views() const {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(view_of(line));
  return out;
}

CompositionTest::CompositionTest() {
  f.session.data_drive = "A";
  f.session.skill_drive = "A";
  f.session.file_name = "LEE";
  f.session.person_name = "Lee B. Example";
  f.session.resume_name_line = "Lee B. Example" + std::string(17, ' ');
  // Registered with an empty body, so a switch to this program finds something to run and does
  // nothing.
  f.programs.add("CVHUB", [](SessionBlock&, SystemContext&) {});
}

std::vector<std::string> CompositionTest::compose(SectionWriter writer, std::string_view keys) {
  // A null list means an untargeted resume. An empty list is different: it would drop every tally
  // row and still turn the filter on.
  return run(writer, keys, nullptr);
}

std::vector<std::string> CompositionTest::compose_targeted(SectionWriter writer,
                                                           const std::vector<std::string>& targeted,
                                                           std::string_view keys) {
  return run(writer, keys, &targeted);
}

std::vector<std::string> CompositionTest::run(SectionWriter writer, std::string_view keys,
                                              const std::vector<std::string>* targeted) {
  const auto drive = f.machine.drive_dir('A');
  // The files must be on the drive before they are opened below.
  person.write(drive, "LEE");
  records::test::write_working_skill_table(drive, skills);
  const auto open = [&](std::string_view name, std::size_t length) {
    return f.ctx.drives().open(name, length, platform::OpenMode::random);
  };
  PersonRecords records(f.ctx.guard, open("A:LEE.OKY", 16), open("A:LEE.OMN", 128));
  ResumeSkills table(f.ctx.guard, open("A:SKILL.TBL", 4), open("A:TMP.SKL", 22));
  const records::HeaderRecord& header = person.header();
  // Codes are turned into table records during the tally, so the table has to be open by then.
  history::SkillTally tally =
      history::tally_skills(header, records::stored_today(f.machine.clock.now()),
                            [&](std::int16_t code) { return table.record_of_code(code); });
  TargetedFilter filter;
  if (targeted != nullptr) {
    TargetedReferences references{no_targeted_skill, no_targeted_skill, no_targeted_skill};
    // Names beyond the third are ignored, as there are only three references; unused places stay
    // no_targeted_skill.
    for (std::size_t i = 0; i < targeted->size() && i < references.size(); ++i) {
      references[i] = table.record_of_name((*targeted)[i]);
    }
    // Comes before the filter is built: its references and codes are read from the rows that
    // remain, so a target the person has no row for does not get through.
    targeted_reorder(tally, references);
    std::vector<long> refs;
    std::vector<std::int16_t> codes;
    for (const history::TallyRow& row : tally) {
      refs.push_back(row.skill_ref);
      codes.push_back(table.code_at(row.skill_ref));
    }
    filter = TargetedFilter(refs, codes);
  }
  ResumeBuilder builder({});
  ScreenDialog dialog(f.ctx);
  Composition composition(dialog, records, header, table, tally, builder, filter);
  // Keys are queued before the writer starts, so its questions find their answers waiting.
  f.machine.type(keys);
  writer(composition);
  MemoryResume resume;
  ResumeWriter resume_writer(resume);
  // Rendering happens after the writer has returned, section by section in document order; one
  // ResumeWriter serves all of them.
  for (const resume::Section& section : builder.document().sections) {
    render_resume_section(section, resume_writer);
  }
  return resume.views();
}

std::string CompositionTest::shown_row(int r) const {
  return trimmed(row(r));
}

std::vector<std::string> CompositionTest::rows_at_last_wait() const {
  std::vector<std::string> rows;
  // Without a wait there is no last screen, and the index below would be waits() - 1 from zero.
  if (f.keys.waits() == 0) return rows;
  const platform::Screen& screen = f.keys.at_wait(f.keys.waits() - 1);
  for (int r = 1; r <= platform::Screen::rows; ++r) {
    const std::string text = trimmed(vocato::testing::row_text(screen, r));
    // Blank rows are left out, so an index in the result is not a screen row number.
    if (!text.empty()) rows.push_back(text);
  }
  return rows;
}

}  // namespace vocato::compose::test
