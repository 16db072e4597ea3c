// RESTEXT.DAT record for record: each format of the largest history and of
// a history with dates on both sides of 2000, from CVBUILD's keys to the
// file CVOUTPUT receives, against the records kept in test_data/. Each
// record is one line there: its flag ("H" the header's form feed), its
// block count and "|" its text, trailing blanks left off and every byte
// outside printable ASCII (and "\") as \xNN, so the line gives back every
// byte of the record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/test_support/program_harness.h"
#include "common/test_support/program_scenario.h"
#include "common/test_support/screen_text.h"
#include "compose/test_support/cvbuild_scenario.h"
#include "platform/headless/key_script.h"
#include "platform/headless/scripted_keys.h"
#include "records/resume_line.h"
#include "records/test_support/person_file_builder.h"
#include "records/test_support/sample_person.h"

namespace vocato::compose {
namespace {

using Lines = std::vector<std::string>;

std::string escaped(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f || c == '\\') {
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02X", byte);
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

std::string unescaped(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\\' && at + 3 < text.size() && text[at + 1] == 'x') {
      out += static_cast<char>(std::stoi(std::string(text.substr(at + 2, 2)), nullptr, 16));
      at += 3;
    } else {
      out += text[at];
    }
  }
  return out;
}

std::string view_of(const records::ResumeLine& line) {
  const std::string flag = line.flag() == records::line_flag::header
                               ? std::string("H")
                               : escaped(std::string(1, static_cast<char>(line.flag())));
  std::string text = line.line_text();
  text.erase(text.find_last_not_of(' ') + 1);
  return flag + " " + std::to_string(line.block_lines()) + "|" + escaped(text);
}

// The record a line of the kept file stands for.
records::ResumeLine record_of(const std::string& view) {
  const std::size_t blank = view.find(' ', 1);
  const std::size_t bar = view.find('|', blank);
  const std::string flag = view.substr(0, blank);
  records::ResumeLine line(
      flag == "H" ? records::line_flag::header : static_cast<std::uint8_t>(unescaped(flag).at(0)),
      unescaped(view.substr(bar + 1)));
  line.set_block_lines(static_cast<std::int16_t>(std::stoi(view.substr(blank + 1, bar - blank))));
  return line;
}

Lines kept_records(const std::string& name) {
  std::ifstream in(std::filesystem::path(VOCATO_SOURCE_DIR) / "compose/test_data" /
                   (name + ".txt"));
  Lines lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct FormatRun {
  const char* name;  // of the kept file
  bool largest;      // the largest history, else the sample person
  const char* keys;  // CVBUILD's keys from the format screen to CVOUTPUT
};

class ResumeTextRecordsTest : public ::testing::TestWithParam<FormatRun> {
 protected:
  ResumeTextRecordsTest() { test::start_at_cvbuild(scenario, "Lee B. Example"); }

  // RESTEXT.DAT's records as CVOUTPUT receives them.
  std::vector<records::ResumeLine> compose(const FormatRun& run) {
    (run.largest ? records::test::largest_history() : records::test::sample_person())
        .write(machine.drive_dir('A'), "LEE");
    records::test::write_working_skill_table(machine.drive_dir('A'),
                                             records::test::sample_skills());
    keys_ = std::make_unique<platform::ScriptedKeySource>(platform::parse_key_script(run.keys),
                                                          machine.screen, nullptr, false);
    const testing::RunOutcome outcome = scenario.run("START", "", keys_.get());
    EXPECT_FALSE(outcome.keys_ran_out) << testing::screen_dump(machine.screen);
    EXPECT_EQ(scenario.recorded_program(), "CVOUTPUT");
    const std::string bytes = testing::read_file(machine.drive_dir(0) / "RESTEXT.DAT");
    EXPECT_EQ(bytes.size() % records::ResumeLine::size, 0u);
    std::vector<records::ResumeLine> lines;
    for (std::size_t at = 0; at + records::ResumeLine::size <= bytes.size();
         at += records::ResumeLine::size) {
      records::ResumeLine line;
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), records::ResumeLine::size,
                  line.bytes().begin());
      lines.push_back(line);
    }
    return lines;
  }

  testing::Machine machine;
  testing::ProgramScenario scenario{machine};

 private:
  std::unique_ptr<platform::ScriptedKeySource> keys_;
};

TEST_P(ResumeTextRecordsTest, EveryRecordAsKept) {
  const FormatRun& run = GetParam();
  const std::vector<records::ResumeLine> records = compose(run);
  Lines views;
  for (const records::ResumeLine& line : records) {
    views.push_back(view_of(line));
    ASSERT_TRUE(std::equal(line.bytes().begin(), line.bytes().end(),
                           record_of(views.back()).bytes().begin()))
        << "the line gives back the record: " << views.back();
  }
  const Lines kept = kept_records(run.name);
  if (views != kept) {
    // What this build writes, to compare with the kept file by hand.
    std::ofstream(std::string(run.name) + ".actual") << [&] {
      std::ostringstream all;
      for (const std::string& view : views) all << view << "\n";
      return all.str();
    }();
  }
  ASSERT_EQ(views.size(), kept.size()) << "records written to " << run.name << ".actual";
  for (std::size_t k = 0; k < views.size(); ++k) {
    EXPECT_EQ(views[k], kept[k]) << "record " << k + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ResumeTextRecordsTest,
    ::testing::Values(FormatRun{"largest_standard", true, "SUYC"},
                      FormatRun{"largest_accomplishments", true, "AUYJ"},
                      FormatRun{"largest_targeted", true,
                                "TUYstaff training<Enter>coordinating<Enter><Enter>YJ"},
                      FormatRun{"sample_standard", false, "SUYC"},
                      FormatRun{"sample_accomplishments", false, "AUYJ"},
                      FormatRun{"sample_targeted", false,
                                "TUYcustomer service<Enter>staff training<Enter><Enter>YJ"}),
    [](const ::testing::TestParamInfo<FormatRun>& run) { return std::string(run.param.name); });

}  // namespace
}  // namespace vocato::compose
