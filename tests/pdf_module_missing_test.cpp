// A copy of the program without its PDF module, or with a damaged one: each
// way of making a PDF says the typesetter cannot be loaded and fails that
// output alone; everything else is made as usual.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sample_home.h"
#include "vocato_process.h"

namespace vocato::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* clock = "2026-12-22 10:30:00";
constexpr const char* cannot_load = "the PDF typesetter cannot be loaded (";

// What lies where the copy looks for its module (lib/vocato above bin).
enum class Module { missing, not_a_library };

class PdfModuleUnavailable : public ::testing::TestWithParam<Module> {
 protected:
  void SetUp() override {
    const ProcessResult first = make_sample_home(scratch, "export = res pdf htm\n");
    ASSERT_EQ(first.status, 0) << first.error_output;
    fs::create_directories(binary().parent_path());
    fs::copy_file(VOCATO_BINARY, binary());
    if (GetParam() == Module::not_a_library) {
      write_file(scratch.path() / "lib" / "vocato" / "vocato-pdf.so", "not a shared object\n");
    }
  }

  fs::path home() const { return scratch.path() / "home"; }
  fs::path drive() const { return home() / "A"; }
  fs::path binary() const { return scratch.path() / "bin" / "vocato"; }

  ProcessResult resume(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"resume", "--home", home().string(), "--clock", clock});
    return run_vocato_binary(binary(), arguments);
  }

  ScratchDirectory scratch;
};

TEST_P(PdfModuleUnavailable, TheResumeCommandFailsThePdfAndMakesTheOtherKinds) {
  const fs::path pdf = scratch.path() / "LEE.PDF";
  const ProcessResult failed =
      resume({"--drive", "A", "--person", "LEE", "--to", "pdf", "--out", pdf.string()});
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.error_output.find(std::string("vocato resume: ") + cannot_load),
            std::string::npos)
      << failed.error_output;
  EXPECT_FALSE(fs::exists(pdf));

  const ProcessResult html = resume({"--drive", "A", "--person", "LEE", "--to", "htm"});
  EXPECT_EQ(html.status, 0) << html.error_output;
  EXPECT_TRUE(html.output.starts_with("<!DOCTYPE html>"));
}

TEST_P(PdfModuleUnavailable, ACaseloadRunTellsEachPersonsPdfAsFailed) {
  const fs::path out = scratch.path() / "out";
  fs::create_directories(out);
  const ProcessResult result = resume({"--all", "--to", "pdf", "--out-dir", out.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.error_output.find(std::string("A:LEE: ") + cannot_load), std::string::npos)
      << result.error_output;
  EXPECT_TRUE(fs::is_empty(out));
}

// The export through the menus writes NAME.RES and the HTML file in its one
// commit and says on the closing screen that the PDF was not made.
TEST_P(PdfModuleUnavailable, TheExportWritesTheOtherFilesAndSaysThePdfWasNotMade) {
  const fs::path keys = scratch.path() / "export.keys";
  const fs::path screens = scratch.path() / "export.screens";
  write_file(keys, "<Space>CS<Enter>CPSUYCQYlee<Enter>");
  const ProcessResult result =
      run_vocato_binary(binary(), {"--home", home().string(), "--keys", keys.string(), "--screens",
                                   screens.string(), "--clock", clock});
  ASSERT_EQ(result.status, 3) << "the keys end at the closing screen: " << result.error_output;
  const std::vector<Snapshot> snapshots = parse_snapshots(read_file(screens));
  ASSERT_FALSE(snapshots.empty());
  const std::string closing = screen_text(snapshots.back());
  EXPECT_NE(closing.find("Your editing file will be: LEE.RES"), std::string::npos) << closing;
  EXPECT_NE(closing.find("Also written: LEE.HTM"), std::string::npos) << closing;
  // LEE.PDF is named once, as not made.
  const std::size_t not_made = closing.find(std::string("LEE.PDF was not made: ") + cannot_load);
  EXPECT_NE(not_made, std::string::npos) << closing;
  EXPECT_EQ(closing.find("LEE.PDF"), not_made) << closing;
  EXPECT_TRUE(read_file(drive() / "LEE.RES").starts_with(std::string(35, ' ') + "LEE B. EXAMPLE"));
  EXPECT_TRUE(read_file(drive() / "LEE.HTM").starts_with("<!DOCTYPE html>"));
  EXPECT_FALSE(fs::exists(drive() / "LEE.PDF"));
}

INSTANTIATE_TEST_SUITE_P(Module, PdfModuleUnavailable,
                         ::testing::Values(Module::missing, Module::not_a_library),
                         [](const ::testing::TestParamInfo<Module>& param_info) {
                           return param_info.param == Module::missing ? "Missing" : "NotALibrary";
                         });

}  // namespace
}  // namespace vocato::testing
