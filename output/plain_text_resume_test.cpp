/*
 * Checks the plain text résumé against one full expected text and against a few rules of layout.
 */
#include "output/plain_text_resume.h"

#include <gtest/gtest.h>

#include "output/test_support/sample_document.h"

namespace vocato::output {
namespace {

TEST(PlainTextResume, OneLinePerParagraphLeftAlignedWithTheSkillsLast) {
  // The whole text is compared, so a change of a blank line, a separator or the order shows here.
  // The items under EDUCATION follow their heading directly, while an entry with lines of its own
  // brings an empty line before and after it, even right after EXPERIENCE.
  EXPECT_EQ(plain_text_resume(test::sample_document()),
            "ELENA M. RAMÍREZ\n"
            "12 Harbour Road, Springfield, IL 62701-1234 | Home: (217) 555-0123 | "
            "Office: (217) 555-0199x0042 | elena@example.org | linkedin.com/in/elena\n"
            "\n"
            "CAREER OBJECTIVE\n"
            "A senior operations role in regional logistics, where dispatch, training & customer "
            "service <come together>.\n"
            "\n"
            "EDUCATION\n"
            "- 2002: BA, University of Illinois, Business Admin.\n"
            "\n"
            "Academic Awards\n"
            "- 2002: Dean's List *with* _honours_\n"
            "\n"
            "EXPERIENCE\n"
            "\n"
            "03/2019 - Present: Operations Manager\n"
            "Prairie Freight Co., 400 Depot St.\n"
            "Springfield, IL 62702\n"
            "Runs the dispatch office of a regional freight\n"
            "Plans daily routes for 40 trucks; hires # staff.\n"
            "\n"
            "06/1998 - 2003: Dispatcher\n"
            "Lakeside Transport, 1 Main St.\n"
            "\n"
            "ACCOMPLISHMENTS\n"
            "- Cut empty miles by 18% with a new routing plan. Saved $240,000.\n"
            "- 1. Trained 25 new couriers a year.\n"
            "\n"
            "REFERENCES\n"
            "\n"
            "Dana Reyes, Director of Operations\n"
            "Prairie Freight Co.\n"
            "(217) 555-0111x0007\n"
            "\n"
            "SKILLS\n"
            "- STAFF TRAINING (23 years 3 months)\n"
            "- COORDINATING (1 year)\n");
}

TEST(PlainTextResume, NoLineHasTrailingBlanksAndAnEmptySectionIsLeftOut) {
  resume::Document document = test::sample_document();
  // The section has a heading but no blocks, which is what makes the writer skip it.
  document.sections.push_back({resume::SectionKind::civic, "CIVIC/PROFESSIONAL ACTIVITIES", {}});
  const std::string text = plain_text_resume(document);
  EXPECT_EQ(text.find(" \n"), std::string::npos);
  // Three line feeds in a row would be two empty lines, such as a skipped section could leave
  // before the skills.
  EXPECT_EQ(text.find("\n\n\n"), std::string::npos);
  EXPECT_EQ(text.find("CIVIC/PROFESSIONAL ACTIVITIES"), std::string::npos);
}

}  // namespace
}  // namespace vocato::output
