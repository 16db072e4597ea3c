// vocato export of a person whose files are damaged: each damaged file is
// named on standard error, the document holds what can be read, and the
// exit status is 1 so that a script sees it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/test_support/scratch_directory.h"
#include "records/test_support/sample_person.h"
#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;

TEST(ExportOfDamagedFiles, NamesEachOnStandardErrorAndExitsOne) {
  // One kind of damage: what names the case in failure output, damage changes the files in the
  // drive's directory, said lists the expected messages without their prefix, and history_exported
  // tells whether the history must still reach the document.
  struct Case {
    const char* what;
    std::function<void(const fs::path& drive)> damage;
    std::vector<std::string> said;
    bool history_exported;
  };
  const Case cases[] = {
      {"the history cut short",
       [](const fs::path& drive) {
         // Cutting 100 bytes, less than one record, leaves the last record incomplete. The index
         // no longer fits the history either, so two messages are expected.
         fs::resize_file(drive / "LEE.OMN", fs::file_size(drive / "LEE.OMN") - 100);
       },
       {"A:LEE.OMN is damaged: what can be read of it is shown.",
        "A:LEE.OKY was damaged and has been rebuilt from A:LEE.OMN."},
       true},
      {"an empty header",
       [](const fs::path& drive) { fs::resize_file(drive / "LEE.DMO", 0); },
       {"A:LEE.DMO is damaged: what can be read of it is shown."},
       false},
      {"the index missing",
       [](const fs::path& drive) { fs::remove(drive / "LEE.OKY"); },
       {"A:LEE.OKY was damaged and has been rebuilt from A:LEE.OMN."},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh directory for each case keeps one case's damage out of the next.
    const ScratchDirectory scratch;
    const fs::path drive = scratch.path() / "home" / "A";
    fs::create_directories(drive);
    records::test::sample_person().write(drive, "LEE");
    c.damage(drive);
    const fs::path out = scratch.path() / "lee.json";
    const ProcessResult result =
        run_vocato({"export", "--home", (scratch.path() / "home").string(), "--drive", "A",
                    "--person", "LEE", "--out", out.string(), "--clock", "2026-12-22 10:30:00"});
    EXPECT_EQ(result.status, 1) << result.error_output;
    for (const std::string& line : c.said) {
      // The prefix and the newline make this match a message to its end. The order of the messages
      // is not checked.
      EXPECT_NE(result.error_output.find("vocato export: " + line + "\n"), std::string::npos)
          << result.error_output;
    }
    const std::string document = read_file(out);
    // One start date of the sample person stands for the whole history: it must be present or
    // absent just as the case says.
    EXPECT_EQ(document.find("\"startDate\": \"1998-06\"") != std::string::npos, c.history_exported)
        << document;
  }
}

}  // namespace
}  // namespace vocato::testing
