/*
 * Runs parse_document and the resume date functions on small literals. Refusals come from one
 * table, read under limits low enough for short documents to pass them, and each row must throw a
 * DocumentError with the expected place and wording. The date tests cover both directions: text to
 * year, month and day, and stored number to text.
 */
#include "interchange/json_input.h"

#include <gtest/gtest.h>

#include <string>

#include "interchange/document_error.h"
#include "interchange/resume_date.h"

namespace vocato::interchange {
namespace {

struct Refusal {
  const char* name;
  std::string document;
  const char* pointer;
  const char* reason;  // a piece of the message
};

TEST(ParseDocument, RefusesHostileDocumentsNamingThePlace) {
  const JsonLimits small{.max_bytes = 4096, .max_depth = 8, .max_string_bytes = 64};
  // A pointer names the value about to be read: in cut_short the array already holds one element,
  // so the place is /work/1. In deep the root object, /a and six inner arrays fill the eight
  // levels, so the next array, seven zeros down, is refused.
  const Refusal cases[] = {
      {"not_json", "{\"basics\": {\"name\": Lee}}", "/basics/name", "not JSON at line 1"},
      {"not_utf8", "{\"basics\": {\"name\": \"Lee \xFF\"}}", "/basics/name", "not UTF-8"},
      {"overlong_utf8", "{\"work\": [{\"name\": \"\xC0\xAF\"}]}", "/work/0/name", "not UTF-8"},
      {"deep", "{\"a\":[[[[[[[[[1]]]]]]]]]}", "/a/0/0/0/0/0/0/0", "nested deeper than 8"},
      {"huge_text", "{\"basics\": {\"summary\": \"" + std::string(65, 'x') + "\"}}",
       "/basics/summary", "longer than 64 bytes"},
      {"huge_name", "{\"" + std::string(65, 'k') + "\": 1}", "", "longer than 64 bytes"},
      {"twice", "{\"basics\": {\"name\": \"A\", \"name\": \"B\"}}", "/basics/name", "twice"},
      {"too_large", std::string(4097, ' '), "", "larger than 4096 bytes"},
      {"trailing", "{} {}", "", "not JSON"},
      {"cut_short", "{\"work\": [{\"name\": \"A\"}", "/work/1", "not JSON"},
      {"escaped_pointer", "{\"a/b\": {\"c~d\": tru}}", "/a~1b/c~0d", "not JSON"},
  };
  for (const Refusal& c : cases) {
    try {
      parse_document(c.document, small);
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const DocumentError& error) {
      EXPECT_EQ(error.pointer(), c.pointer) << c.name << ": " << error.what();
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos)
          << c.name << ": " << error.what();
    }
  }
}

TEST(ParseDocument, ReadsAWholeDocument) {
  // The leading byte order mark is valid UTF-8 and the JSON parser skips it.
  const auto document =
      parse_document("\xEF\xBB\xBF{\"basics\": {\"name\": \"Zoë\", \"x\": [1, 2.5, true, null]}}");
  EXPECT_EQ(document["basics"]["name"], "Zo\xC3\xAB");
  EXPECT_EQ(document["basics"]["x"].size(), 4U);
}

TEST(ResumeDate, ReadsTheThreeFormsAndRefusesDatesThatDoNotExist) {
  // A part the text does not give is 0.
  EXPECT_EQ(parse_resume_date("2020", "/d"), (ResumeDate{2020, 0, 0}));
  EXPECT_EQ(parse_resume_date("1999-12", "/d"), (ResumeDate{1999, 12, 0}));
  EXPECT_EQ(parse_resume_date("2024-02-29", "/d"), (ResumeDate{2024, 2, 29}));
  for (const char* unknown : {"June 2019", "present", "2020-1", "20201", "2020/06", ""}) {
    EXPECT_FALSE(parse_resume_date(unknown, "/d")) << unknown;
  }
  // These have the right form but name no real day, so they throw instead of giving nothing; 2023
  // is no leap year.
  for (const char* wrong : {"2020-13", "2020-00", "2023-02-29", "2021-04-31", "2021-06-00"}) {
    EXPECT_THROW(parse_resume_date(wrong, "/d"), DocumentError) << wrong;
  }
}

TEST(ResumeDate, WritesStoredDatesWithFourDigitYears) {
  // The stored number is years since 1900 times 100 plus the month: 10506 is 105 and 06, June
  // 2005. Month 0 leaves the year alone.
  EXPECT_EQ(resume_date_text(9506), "1995-06");
  EXPECT_EQ(resume_date_text(10506), "2005-06");
  EXPECT_EQ(resume_date_text(10000), "2000");
  EXPECT_EQ(resume_year_text(9900), "1999");
  EXPECT_FALSE(resume_date_text(0));
  EXPECT_FALSE(resume_date_text(9513));  // a damaged month
  EXPECT_FALSE(resume_date_text(-5));
}

}  // namespace
}  // namespace vocato::interchange
