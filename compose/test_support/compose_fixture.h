#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/test_support/program_fixture.h"
#include "common/test_support/screen_text.h"
#include "compose/composition.h"
#include "compose/resume_formats.h"
#include "compose/resume_writer.h"
#include "records/test_support/person_file_builder.h"
#include "records/test_support/sample_person.h"

namespace vocato::compose::test {

// A résumé written to memory.
class MemoryResume : public ResumeLineSink {
 public:
  void put(long number, const records::ResumeLine& line) override;
  // Each line as its flag ("H" header, "_" and block_lines for a heading,
  // else the flag itself), "|" and its text after the margin, trimmed.
  std::vector<std::string> views() const;

  std::vector<records::ResumeLine> lines;
  int puts = 0;
};

std::string view_of(const records::ResumeLine& line);

// One composition on a test machine: the person's files and the working
// skill table on drive A, the session of the person LEE, a fresh tally.
class CompositionTest : public ::testing::Test {
 protected:
  CompositionTest();

  // Writes the files, runs `writer` and returns the lines it wrote.
  std::vector<std::string> compose(SectionWriter writer, std::string_view keys = "");
  // The same in the targeted format with the tally cut to `targeted`.
  std::vector<std::string> compose_targeted(SectionWriter writer,
                                            const std::vector<std::string>& targeted,
                                            std::string_view keys = "");

  std::string row(int r) const { return vocato::testing::row_text(f.machine.screen, r); }
  // Row `r` of the screen without its trailing blanks.
  std::string shown_row(int r) const;
  std::string dump() const { return vocato::testing::screen_dump(f.machine.screen); }
  // The screen's rows that hold text, trimmed, at the last wait for a key.
  std::vector<std::string> rows_at_last_wait() const;

  testing::ProgramFixture f;
  records::test::PersonFileBuilder person{"Lee B. Example"};
  std::vector<records::test::NamedSkill> skills = records::test::sample_skills();

 private:
  std::vector<std::string> run(SectionWriter writer, std::string_view keys,
                               const std::vector<std::string>* targeted);
};

}  // namespace vocato::compose::test
