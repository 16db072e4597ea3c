/*
 * Renders the sample document and checks the page as a string, pulling out elements with regular
 * expressions instead of parsing the HTML. One test covers the structure, the other the escaping
 * and the lists.
 */
#include "output/html_resume.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "output/test_support/sample_document.h"

namespace vocato::output {
namespace {

// Returns the first capture group of every match in page order, so a pattern needs one group. With
// [^<]* inside, an element that holds further tags does not match.
std::vector<std::string> all_of(const std::string& html, const std::string& pattern) {
  std::vector<std::string> found;
  const std::regex re(pattern);
  for (auto it = std::sregex_iterator(html.begin(), html.end(), re); it != std::sregex_iterator();
       ++it) {
    found.push_back((*it)[1]);
  }
  return found;
}

TEST(HtmlResume, OneSelfContainedPageWithTheNameAndTheSectionsAsHeadings) {
  const std::string html = html_resume(test::sample_document(), PaperSize::a4);
  EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"en\">"));
  EXPECT_EQ(all_of(html, "<h1>([^<]*)</h1>"), std::vector<std::string>{"ELENA M. RAMÍREZ"});
  EXPECT_EQ(all_of(html, "<h2>([^<]*)</h2>"),
            (std::vector<std::string>{"CAREER OBJECTIVE", "EDUCATION", "EXPERIENCE",
                                      "ACCOMPLISHMENTS", "REFERENCES", "SKILLS"}));
  EXPECT_EQ(all_of(html, "<h3>([^<]*)</h3>"), std::vector<std::string>{"Academic Awards"});
  EXPECT_NE(html.find("@page { size: A4;"), std::string::npos);
  // Each of these would mean a script or something loaded from outside the page.
  for (const char* outside : {"<script", "<link", "src=", "url(", "@import", "http"}) {
    EXPECT_EQ(html.find(outside), std::string::npos) << outside;
  }
}

TEST(HtmlResume, TextIsEscapedAndItemsAreListed) {
  const std::string html = html_resume(test::sample_document(), PaperSize::letter);
  EXPECT_NE(html.find("training &amp; customer service &lt;come together&gt;."), std::string::npos);
  EXPECT_NE(html.find("Dean&#39;s List *with* _honours_"), std::string::npos);
  // Entries are written as <li class="entry">, so this pattern passes over them and the first
  // match is a bullet.
  EXPECT_EQ(all_of(html, "<li>([^<]*)</li>").front(),
            "Cut empty miles by 18% with a new routing plan. Saved $240,000.");
  // The last entry has no date, yet its empty span is still there and counts as a fifth match.
  EXPECT_EQ(all_of(html, "<span class=\"when\">([^<]*)</span>"),
            (std::vector<std::string>{"2002", "2002", "03/2019 - Present", "06/1998 - 2003", ""}));
  EXPECT_EQ(html_escaped("<a href=\"x\">'&'</a>"),
            "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
}

}  // namespace
}  // namespace vocato::output
