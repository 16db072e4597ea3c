// vocato export and vocato import as commands: their exit statuses and the
// files they write, on a home seeded as a first run seeds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/test_support/scratch_directory.h"
#include "records/test_support/sample_person.h"
#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* clock = "2026-12-22 10:30:00";

class InterchangeCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(home() / "A");
    records::test::sample_person().write(home() / "A", "LEE");
  }
  fs::path home() const { return scratch_.path() / "home"; }

  ScratchDirectory scratch_;
};

TEST_F(InterchangeCommand, ExportWritesTheDocumentWhole) {
  const fs::path out = scratch_.path() / "lee.json";
  const ProcessResult result =
      run_vocato({"export", "--home", home().string(), "--drive", "a", "--person", "lee", "--out",
                  out.string(), "--clock", clock});
  EXPECT_EQ(result.status, 0) << result.error_output;
  const std::string document = read_file(out);
  EXPECT_NE(document.find("\"name\": \"Lee B. Example\""), std::string::npos) << document;
  EXPECT_NE(document.find("\"startDate\": \"1998-06\""), std::string::npos);
  EXPECT_EQ(document.back(), '\n');
  // Only the document is left beside it: its new copy was renamed into place.
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch_.path()), fs::directory_iterator()), 2);
}

TEST_F(InterchangeCommand, ExitStatusesTellBadInputFromDiskErrors) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    const char* message;
  };
  const std::string h = home().string();
  const Case cases[] = {
      {{"export", "--home", h, "--drive", "A", "--person", "SMITH"}, 2, "no person SMITH"},
      {{"export", "--home", (scratch_.path() / "none").string(), "--drive", "A", "--person", "LEE"},
       2,
       "no home directory"},
      {{"export", "--home", h, "--drive", "A"}, 2, "export needs --person"},
      {{"import", "--home", h, "--drive", "A", "--file", (scratch_.path() / "x.json").string()},
       2,
       "cannot read the document"},
      {{"export", "--home", h, "--drive", "A", "--person", "LEE", "--out",
        (scratch_.path() / "no" / "such" / "dir" / "lee.json").string()},
       1,
       "cannot write"},
  };
  for (const Case& c : cases) {
    const ProcessResult result = run_vocato(c.arguments);
    EXPECT_EQ(result.status, c.status) << c.message << ": " << result.error_output;
    EXPECT_NE(result.error_output.find(c.message), std::string::npos) << result.error_output;
  }
}

}  // namespace
}  // namespace vocato::testing
