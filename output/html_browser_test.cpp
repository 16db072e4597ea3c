// The HTML résumé in a real browser: headless Chromium loads it with no
// console message, prints it to PDF in the pages expected, and the printed
// text holds the résumé's words in their order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "output/html_resume.h"
#include "output/plain_text_resume.h"
#include "output/test_support/sample_document.h"
#include "platform/test_support/scratch_directory.h"

namespace vocato::output {
namespace {

namespace fs = std::filesystem;

bool on_path(const std::string& program) {
  return std::system(("command -v " + program + " > /dev/null 2>&1").c_str()) == 0;
}

// The words of a text: its runs of letters and digits (any byte beyond
// ASCII counts as a letter, but for the middle dot between contact
// details), so that layout and punctuation drop out.
std::vector<std::string> words_of(std::string text) {
  for (std::size_t at; (at = text.find("\xc2\xb7")) != std::string::npos;) text.replace(at, 2, " ");
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || byte >= 0x80) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// A résumé long enough for several pages: the sample's experience many times.
resume::Document long_document() {
  resume::Document document = test::sample_document();
  const resume::Section experience = document.sections.at(2);
  for (int k = 0; k < 24; ++k)
    document.sections.at(2).blocks.insert(document.sections.at(2).blocks.end(),
                                          experience.blocks.begin(), experience.blocks.end());
  return document;
}

class HtmlInChromium : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!on_path("chromium")) GTEST_SKIP() << "chromium is not installed";
    if (!on_path("pdfinfo") || !on_path("pdftotext"))
      GTEST_SKIP() << "poppler-utils is not installed";
  }

  // Runs `command` in the scratch directory; its standard error is returned.
  std::string run(const std::string& command) {
    const fs::path errors = scratch.path() / "errors.txt";
    const int status = std::system(
        ("cd '" + scratch.path().string() + "' && " + command + " 2> '" + errors.string() + "'")
            .c_str());
    EXPECT_EQ(status, 0) << command << "\n" << testing::read_file(errors);
    return testing::read_file(errors);
  }

  // Chromium on `html`, with a profile of its own; `action` is --dump-dom
  // or --print-to-pdf=FILE. Its log on standard error is returned.
  std::string chromium(const std::string& html, const std::string& action) {
    testing::write_file(scratch.path() / "resume.htm", html);
    return run(
        "chromium --headless --disable-gpu --no-sandbox --enable-logging=stderr --v=0 "
        "--no-pdf-header-footer --user-data-dir=profile " +
        action + " file://" + (scratch.path() / "resume.htm").string() + " > dom.htm");
  }

  int pages_printed(const std::string& html) {
    chromium(html, "--print-to-pdf=resume.pdf");
    run("pdfinfo resume.pdf > info.txt");
    const std::string info = testing::read_file(scratch.path() / "info.txt");
    const auto at = info.find("Pages:");
    EXPECT_NE(at, std::string::npos) << info;
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
  }

  testing::ScratchDirectory scratch;
};

TEST_F(HtmlInChromium, LoadsWithoutAConsoleMessage) {
  const std::string log =
      chromium(html_resume(test::sample_document(), PaperSize::letter), "--dump-dom");
  EXPECT_EQ(log.find("CONSOLE"), std::string::npos) << log;
  const std::string dom = testing::read_file(scratch.path() / "dom.htm");
  EXPECT_NE(dom.find("<h1>ELENA M. RAMÍREZ</h1>"), std::string::npos) << dom;
}

TEST_F(HtmlInChromium, ThePrintedTextIsTheResumesWordsInOrder) {
  const resume::Document document = test::sample_document();
  chromium(html_resume(document, PaperSize::letter), "--print-to-pdf=resume.pdf");
  run("pdftotext resume.pdf resume.txt");
  EXPECT_EQ(words_of(testing::read_file(scratch.path() / "resume.txt")),
            words_of(plain_text_resume(document)));
}

TEST_F(HtmlInChromium, PrintsOnThePagesOfItsPaper) {
  EXPECT_EQ(pages_printed(html_resume(test::sample_document(), PaperSize::letter)), 1);
  // Twenty-five times the experience: six pages in Debian's fonts, on
  // either paper.
  EXPECT_EQ(pages_printed(html_resume(long_document(), PaperSize::letter)), 6);
  EXPECT_NE(testing::read_file(scratch.path() / "info.txt").find("(letter)"), std::string::npos);
  EXPECT_EQ(pages_printed(html_resume(long_document(), PaperSize::a4)), 6);
  EXPECT_NE(testing::read_file(scratch.path() / "info.txt").find("(A4)"), std::string::npos)
      << testing::read_file(scratch.path() / "info.txt");
}

}  // namespace
}  // namespace vocato::output
