// The composition of the largest history the forms allow (207 records):
// the person's files read through the index, the skills tallied and
// ranked, every section of the standard format written to RESTEXT.DAT and
// the file closed (and synced, as the program does). It runs on the test
// machine (virtual screen, drives in a temporary directory), so it measures
// the file work and the layout, not a terminal.
#include <benchmark/benchmark.h>

#include "common/test_support/peak_memory.h"

#include <string>

#include "common/program.h"
#include "common/test_support/program_harness.h"
#include "compose/composition.h"
#include "compose/resume_formats.h"
#include "compose/resume_text_file.h"
#include "compose/resume_text_rendering.h"
#include "compose/screen_dialog.h"
#include "compose/section_writers.h"
#include "records/dates.h"
#include "records/test_support/sample_person.h"

namespace {

namespace compose = vocato::compose;
namespace history = vocato::history;
namespace records = vocato::records;
using vocato::platform::OpenMode;

using vocato::testing::count_peak_memory;

void compose_largest_history(benchmark::State& state) {
  vocato::testing::Machine machine;
  records::test::largest_history().write(machine.drive_dir('A'), "LEE");
  records::test::write_working_skill_table(machine.drive_dir('A'), records::test::sample_skills());
  vocato::SessionBlock session;
  session.data_drive = "A";
  session.skill_drive = "A";
  session.display_type = 2;
  session.file_name = "LEE";
  session.person_name = "Pat Q. Largest";
  session.resume_name_line = "Pat Q. Largest" + std::string(17, ' ');
  const vocato::ProgramRegistry programs;
  vocato::platform::Platform platform = machine.platform();
  vocato::SystemContext system{platform, programs};
  vocato::ProgramContext ctx(session, system);
  const auto open = [&](std::string_view name, std::size_t length) {
    return ctx.drives().open(name, length, OpenMode::random);
  };
  const compose::ResumeFormat& format = compose::resume_format(1);
  long lines = 0;

  for (auto _ : state) {
    state.PauseTiming();
    machine.type("C");  // the objective's heading
    state.ResumeTiming();
    const compose::PersonRecords person(ctx.guard, open("A:LEE.OKY", 16), open("A:LEE.OMN", 128));
    const compose::ResumeSkills skills(ctx.guard, open("A:SKILL.TBL", 4), open("A:TMP.SKL", 22));
    records::HeaderRecord header;
    {
      const auto file = open("A:LEE.DMO", 512);
      header.read_from(file, 1);
    }
    history::SkillTally tally =
        history::tally_skills(header, records::stored_today(machine.clock.now()),
                              [&](std::int16_t code) { return skills.record_of_code(code); });
    compose::ResumeTextFile text_file(ctx);
    compose::ResumeBuilder builder(compose::resume_header(header, session.resume_name_line));
    compose::ScreenDialog dialog(ctx);
    compose::Composition composition(dialog, person, header, skills, tally, builder);
    for (const compose::ResumeSection& section : format.sections) section.writer(composition);
    compose::ResumeWriter writer(text_file);
    compose::render_resume_text(builder.document(), writer);
    text_file.close();
    lines = writer.lines_written();
  }
  state.counters["resume_lines"] = static_cast<double>(lines);
  count_peak_memory(state);
}
BENCHMARK(compose_largest_history)->Unit(benchmark::kMillisecond);

}  // namespace
