/*
 * Renders documents to PDF in memory and checks the bytes through the text output of pdftotext,
 * pdfinfo and pdffonts, which small parsers here turn into words, footers, fields and font lists.
 * The plain text résumé of the same document is the reference for the words and their order. One
 * document is expected to fit on a single page; the other adds forty numbered positions, so that
 * page breaks, footers and unsplit entries can be checked. The tests share no state and make their
 * own PDFs.
 */
#include "output/pdf_resume.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "output/plain_text_resume.h"
#include "output/test_support/poppler_tools.h"
#include "output/test_support/sample_document.h"

namespace vocato::output {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A résumé of several pages: positions of several lines each, every one
// with a title and a closing line that name it.
resume::Document long_document() {
  resume::Document document = test::sample_document();
  resume::Section positions{resume::SectionKind::experience, "FORMER POSITIONS", {}};
  for (int i = 1; i <= 40; ++i) {
    const std::string n = std::to_string(i);
    // For i from 1 to 40 the start runs from 1961 to 2000 and its month stays within 1 to 12: i =
    // 11 gives 12, i = 12 gives 1.
    resume::Entry entry = resume::entry_of(
        resume::EntryKind::position,
        resume::between(resume::Date{1960 + i, i % 12 + 1}, resume::Date{1961 + i, 0}),
        "Position" + n + " Shift Supervisor");
    entry.details = {"Employer" + n + " Logistics", n + " Depot Street, Springfield, IL"};
    entry.paragraphs = {
        resume::Paragraph{{"Led a crew of drivers and loaders through seasonal peaks, kept the",
                           "yard safe and on schedule, and trained every new hire on the",
                           "routing software the company chose that year."}},
        resume::Paragraph{{"Closing" + n + " words of the position."}}};
    positions.blocks.emplace_back(entry);
  }
  // The sample must have at least three sections, or this position lies past the end.
  document.sections.insert(document.sections.begin() + 3, positions);
  return document;
}

// The words of a rendering, without what only lays them out: bullets and
// separators, a colon after a date or a label, the page footers.
std::vector<std::string> words_of(std::string text) {
  // Footers go first, while their words still stand together; the space left in their place keeps
  // the words on both sides apart.
  text = std::regex_replace(text, std::regex("Page [0-9]+ of [0-9]+"), " ");
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    if (word == "-" || word == "|" || word == "•" || word == "·") continue;
    // Plain text joins a date and a title as in "2002: BA"; without the colon the word is "2002",
    // and a rendering that sets the date apart compares equal.
    if (word.ends_with(':')) word.pop_back();
    words.push_back(word);
  }
  return words;
}

std::vector<std::string> footers_of(const std::string& text) {
  std::vector<std::string> footers;
  // The iterator keeps a pointer to the regex, so it needs a named object that outlives the loop.
  const std::regex footer("Page [0-9]+ of [0-9]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), footer);
       it != std::sregex_iterator(); ++it) {
    footers.push_back(it->str());
  }
  return footers;
}

// pdfinfo's fields by name ("Pages", "Title"), values without the padding.
std::map<std::string, std::string> info_of(const std::string& pdf) {
  std::map<std::string, std::string> fields;
  std::istringstream listing(test::poppler_output("pdfinfo", "", pdf));
  for (std::string line; std::getline(listing, line);) {
    // The first colon ends the name, so a value with colons of its own stays whole; a line without
    // one is skipped.
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::size_t value = line.find_first_not_of(' ', colon + 1);
    fields[line.substr(0, colon)] = value == std::string::npos ? "" : line.substr(value);
  }
  return fields;
}

int page_count(const std::string& pdf) {
  // Without a Pages field the lookup gives an empty string and stoi throws, which fails the test
  // that asked.
  return std::stoi(info_of(pdf)["Pages"]);
}

std::string page_text(const std::string& pdf, int page) {
  const std::string number = std::to_string(page);
  return test::poppler_output("pdftotext", "-enc UTF-8 -f " + number + " -l " + number, pdf, "-");
}

struct WordsCase {
  const char* what;
  resume::Document document;
  PaperSize paper;
  int fewest_pages;
  int most_pages;
  // NOLINTNEXTLINE(readability-identifier-naming): the name GoogleTest looks for
  friend void PrintTo(const WordsCase& c, std::ostream* out) { *out << c.what; }
};

class PdfResumeWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(PdfResumeWords, TextExtractionGivesEveryWordInReadingOrderAndEveryPageItsFooter) {
  const WordsCase& c = GetParam();
  const std::string pdf = pdf_resume(c.document, PdfOptions{c.paper, ""});
  const std::string text = test::pdf_text(pdf);
  // The vectors compare in order, so a missing word, an extra one or two swapped ones all fail.
  EXPECT_EQ(words_of(text), words_of(plain_text_resume(c.document)));
  const int pages = page_count(pdf);
  EXPECT_GE(pages, c.fewest_pages);
  EXPECT_LE(pages, c.most_pages);
  std::vector<std::string> footers;
  for (int page = 1; page <= pages; ++page) {
    footers.push_back("Page " + std::to_string(page) + " of " + std::to_string(pages));
  }
  EXPECT_EQ(footers_of(text), footers);
}

// The sample has to fill exactly one page. `what` also becomes part of the test's name, so it must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Documents, PdfResumeWords,
    ::testing::Values(WordsCase{"sample", test::sample_document(), PaperSize::letter, 1, 1},
                      WordsCase{"long", long_document(), PaperSize::a4, 4, 12}),
    [](const auto& test_case) { return std::string(test_case.param.what); });

TEST(PdfResume, AnEntryThatFitsOnAPageIsNeverSplit) {
  const std::string pdf = pdf_resume(long_document(), PdfOptions{});
  const int pages = page_count(pdf);
  int pages_with_positions = 0;
  for (int page = 1; page <= pages; ++page) {
    const std::string text = page_text(pdf, page);
    for (int i = 1; i <= 40; ++i) {
      const std::string n = std::to_string(i);
      // Both marks or neither must be on a page. The space after the number keeps "Position1 "
      // from matching "Position10 ".
      EXPECT_EQ(text.find("Position" + n + " ") != std::string::npos,
                text.find("Closing" + n + " ") != std::string::npos)
          << "position " << n << " on page " << page;
    }
    pages_with_positions += text.find("Position") != std::string::npos;
  }
  // Pages without any position pass the loop above, so this makes sure the positions are there and
  // spread out.
  EXPECT_GE(pages_with_positions, 3);
}

struct PaperCase {
  PaperSize paper;
  const char* size;
  // NOLINTNEXTLINE(readability-identifier-naming): the name GoogleTest looks for
  friend void PrintTo(const PaperCase& c, std::ostream* out) { *out << c.size; }
};

class PdfResumePaper : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PdfResumePaper, TitleAuthorAndPaperSizeAreInTheDocumentInformation) {
  auto info = info_of(pdf_resume(test::sample_document(), {GetParam().paper, ""}));
  EXPECT_EQ(info["Title"], "Elena M. Ramírez – Résumé");
  EXPECT_EQ(info["Author"], "Elena M. Ramírez");
  EXPECT_EQ(info["Page size"], GetParam().size);
}

// Letter is 8.5 by 11 inches at 72 points each; A4 is 210 by 297 mm, and 210 / 25.4 * 72 gives
// 595.276.
INSTANTIATE_TEST_SUITE_P(Papers, PdfResumePaper,
                         ::testing::Values(PaperCase{PaperSize::letter, "612 x 792 pts (letter)"},
                                           PaperCase{PaperSize::a4, "595.276 x 841.89 pts (A4)"}));

// The fonts pdffonts lists, each as "name type emb sub".
std::vector<std::string> fonts_of(const std::string& pdf) {
  std::istringstream listing(test::poppler_output("pdffonts", "", pdf));
  std::vector<std::string> fonts;
  std::string line;
  std::getline(listing, line);
  std::getline(listing, line);
  while (std::getline(listing, line)) {
    std::istringstream fields(line);
    std::string name, type, encoding, emb, sub;
    fields >> name >> type;
    if (type == "Type" || type == "CID") fields >> type;  // "Type 1C", "CID TrueType"
    // The encoding, and what is left of a longer type, is passed over until the first yes or no,
    // which is the emb column.
    while (fields >> encoding && encoding != "yes" && encoding != "no") {
    }
    emb = encoding;
    fields >> sub;
    // The type is read just to get past it; the result looks like "ABCDEF+DejaVuSerif yes yes".
    fonts.push_back(name.append(" ").append(emb).append(" ").append(sub));
  }
  return fonts;
}

TEST(PdfResume, FontsAreEmbeddedAsSubsetsAndAMissingFamilyFallsBackToTheDefault) {
  struct FontCase {
    const char* family;
    const char* font;
  };
  for (const FontCase& c : {FontCase{"", "DejaVuSerif"}, FontCase{"DejaVu Sans", "DejaVuSans"},
                            FontCase{"No Such Family", "DejaVuSerif"}}) {
    const std::vector<std::string> fonts =
        fonts_of(pdf_resume(test::sample_document(), {PaperSize::letter, c.family}));
    // An empty list would let the loop below pass without a check.
    ASSERT_FALSE(fonts.empty()) << c.family;
    for (const std::string& font : fonts) {
      EXPECT_THAT(font,
                  ::testing::MatchesRegex("[A-Z]{6}\\+" + std::string(c.font) + "(-Bold)? yes yes"))
          << c.family;
    }
  }
}

TEST(PdfResume, NonAsciiLettersAreThemselvesAndAnEmptySectionIsLeftOut) {
  resume::Document document = test::sample_document();
  document.sections.push_back({resume::SectionKind::civic, "CIVIC ACTIVITIES", {}});
  // The two bytes stand for ñ and ü in the code page of the document's text; the expected text has
  // them in UTF-8.
  document.sections[0].blocks.emplace_back(resume::Paragraph{{"Se\xa4or analyst in M\x81nchen."}});
  const std::string text = test::pdf_text(pdf_resume(document, {}));
  EXPECT_THAT(text, HasSubstr("ELENA M. RAMÍREZ\n"));
  EXPECT_THAT(text, HasSubstr("Señor analyst in München."));
  EXPECT_THAT(text, Not(HasSubstr("CIVIC")));
}

TEST(PdfResume, TheSameDocumentGivesTheSameBytes) {
  const resume::Document document = long_document();
  const std::string pdf = pdf_resume(document, {});
  EXPECT_EQ(pdf_resume(document, {}), pdf);
  // A creation date would make the bytes differ from one second to the next.
  EXPECT_EQ(info_of(pdf).count("CreationDate"), 0U);
}

}  // namespace
}  // namespace vocato::output
