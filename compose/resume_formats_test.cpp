#include "compose/resume_formats.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "help_source.h"
#include "records/help_text_record.h"

// A résumé format is one row of the formats table and one page of the
// résumé help file; these checks hold for every row, so a new row that
// misses its page, its letter or its sections fails here.

namespace vocato::compose {
namespace {

// The format screen's box holds the menu on rows 10 to 16: the formats and Quit.
constexpr std::size_t format_menu_rows = 7;
// The section screen keeps the order of at most eight sections.
constexpr std::size_t most_sections = 8;
// The title stands from column 47 of the résumé pages' first row.
constexpr std::size_t title_width = 34;

TEST(ResumeFormats, EveryFormatHasAnItemOfTheFormatMenuAndATitle) {
  EXPECT_LE(resume_formats().size() + 1, format_menu_rows);
  std::set<char> letters{'Q'};  // Quit's
  std::set<std::string_view> titles;
  for (const ResumeFormat& format : resume_formats()) {
    SCOPED_TRACE(format.menu_label);
    // The menu offers an item whose first letter is one of its hot letters.
    ASSERT_FALSE(format.menu_label.empty());
    EXPECT_EQ(format.menu_label.front(), format.hot_letter);
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(format.hot_letter)));
    EXPECT_TRUE(letters.insert(format.hot_letter).second) << "a hot letter used twice";
    EXPECT_FALSE(format.title.empty());
    EXPECT_LE(format.title.size(), title_width);
    EXPECT_TRUE(titles.insert(format.title).second) << "a title used twice";
  }
}

TEST(ResumeFormats, EveryFormatOffersSectionsWithWritersThatTheSectionScreenHolds) {
  for (const ResumeFormat& format : resume_formats()) {
    SCOPED_TRACE(format.menu_label);
    EXPECT_FALSE(format.sections.empty());
    EXPECT_LE(format.sections.size(), most_sections);
    std::set<std::string_view> labels;
    for (const ResumeSection& section : format.sections) {
      EXPECT_FALSE(section.label.empty());
      EXPECT_NE(section.writer, nullptr) << section.label;
      EXPECT_TRUE(labels.insert(section.label).second) << section.label << " offered twice";
    }
  }
}

// The help pages are found by number: each format's page is the one its
// source titles with the format's menu item, and every page of the file
// belongs to exactly one format or screen.
TEST(ResumeFormats, EachPageOfTheResumeHelpBelongsToOneFormatOrScreen) {
  const tools::HelpSource help = tools::load_help_source(std::filesystem::path(VOCATO_SOURCE_DIR) /
                                                         "data" / "help" / "RESHELP.txt");
  ASSERT_TRUE(help.ok());
  namespace page = records::resume_help_page;
  std::map<int, std::string> owners{{page::quit, "Quit"},
                                    {page::section_screen, "Section screen"},
                                    {page::resume_pages, "Resume pages"}};
  for (const ResumeFormat& format : resume_formats()) {
    EXPECT_TRUE(owners.emplace(format.help_page, format.menu_label).second)
        << format.menu_label << ": page " << format.help_page << " belongs to "
        << owners[format.help_page];
  }
  EXPECT_EQ(help.declared_pages, static_cast<int>(owners.size()));
  std::map<int, std::string> titles;
  for (const tools::HelpPage& help_page : help.pages) titles[help_page.number] = help_page.title;
  EXPECT_EQ(titles, owners);
}

}  // namespace
}  // namespace vocato::compose
