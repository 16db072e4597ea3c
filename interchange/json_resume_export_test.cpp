/*
 * Runs the person export and import end to end on real files in a scratch directory and compares
 * the resulting JSON, report lines and drive contents. Every test builds a SampleHome, so no files
 * carry over from one test to the next. Export tests read the sample person LEE through
 * export_person; import tests feed a document to import_person and then look at the report, at a
 * fresh export of the new person, or at the drive's files. The clock is passed in with each
 * request, which keeps results that depend on today's date the same on any day. The expected
 * values follow sample_person(), so a change there must be carried over here.
 */
#include "interchange/interchange.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "interchange/document_error.h"
#include "interchange/json_resume_export.h"
#include "platform/test_support/scratch_directory.h"
#include "records/test_support/sample_person.h"

namespace vocato::interchange {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A program disk with the shipped forms and base set, and drive B holding
// the sample person Lee B. Example, written byte by byte as LEE.
class SampleHome {
 public:
  // Constructing drives_ only hands it the two paths; the directories are made in the body, before
  // the first file is copied into them. LEE is therefore on drive B before a test's first line
  // runs.
  SampleHome() : drives_(dir_.path() / "SYSTEM", {{'B', dir_.path() / "B"}}) {
    fs::create_directories(dir_.path() / "SYSTEM");
    fs::create_directories(dir_.path() / "B");
    for (const char* name : {"CVFORMS.SCN", "BASESET"})
      fs::copy_file(fs::path(VOCATO_DATA_DIR) / "system" / name, dir_.path() / "SYSTEM" / name);
    records::test::sample_person().write(dir_.path() / "B", "LEE");
  }
  platform::Drives& drives() { return drives_; }
  const fs::path& dir() const { return dir_.path(); }

  // Goes through the text of the exported document and parses it again, so the tests see what a
  // reader of the written file would see. The fixed time, December 2026, decides how long the
  // present position has lasted.
  json exported(const std::string& name = "LEE") {
    return json::parse(export_person(drives_, {'B', name, {2026, 12, 22, 10, 30, 0}}).document);
  }

 private:
  // Must stay declared before drives_: members are initialised in this order, and drives_ takes
  // its paths from dir_.
  testing::ScratchDirectory dir_;
  platform::Drives drives_;
};

TEST(ExportPerson, WritesTheHistoryAsJsonResume) {
  SampleHome home;
  const json document = home.exported();
  const json& basics = document["basics"];
  EXPECT_EQ(basics["name"], "Lee B. Example");
  EXPECT_EQ(basics["phone"], "2175550123");
  EXPECT_EQ(basics["email"], "lee@example.org");
  EXPECT_EQ(basics["url"], "linkedin.com/in/leeb") << "from the .DMO's second record";
  // A braced list made up of pairs that start with a string becomes a JSON object; the lists of
  // plain strings further down become arrays.
  EXPECT_EQ(basics["location"], json({{"address", "12 Harbour Road"},
                                      {"city", "Springfield"},
                                      {"region", "IL"},
                                      {"postalCode", "62701-1234"}}));
  EXPECT_EQ(basics["vocato"]["officePhone"], "2175550199");
  // The extension stays a string, which is what keeps its leading zeros.
  EXPECT_EQ(basics["vocato"]["officeExtension"], "0042");
  EXPECT_EQ(basics["summary"],
            "A senior operations role in regional logistics, where "
            "dispatch, training and customer service come together.");

  // Present, concurrent, past (newest first) and additional positions,
  // dates on both sides of 2000.
  const json& work = document["work"];
  // An ASSERT, because the lines below index up to work[4] and must not run on a shorter array.
  ASSERT_EQ(work.size(), 5U);
  EXPECT_EQ(work[0]["name"], "Prairie Freight Co.");
  EXPECT_EQ(work[0]["position"], "Operations Manager");
  EXPECT_EQ(work[0]["startDate"], "2019-03");
  EXPECT_FALSE(work[0].contains("endDate"));
  EXPECT_EQ(work[0]["location"], "Springfield, IL");
  EXPECT_EQ(work[0]["summary"],
            "Runs the dispatch office of a regional freight carrier. "
            "Plans daily routes for 40 trucks and 60 drivers. "
            "Hires and trains the dispatch staff.");
  EXPECT_EQ(work[0]["highlights"], json({"Cut empty miles by 18% with a new routing plan. "
                                         "Saved $240,000 in fuel in the first year.",
                                         "Brought on-time deliveries from 88% to 97%."}));
  EXPECT_EQ(work[0]["vocato"]["kind"], "present");
  EXPECT_EQ(work[0]["vocato"]["supervision"], "managed others");
  EXPECT_EQ(work[0]["vocato"]["primarySkills"],
            json({"COORDINATING", "CUSTOMER SERVICE", "STAFF TRAINING"}));
  EXPECT_EQ(work[0]["vocato"]["secondarySkills"], json({"REPORT WRITING"}));
  EXPECT_EQ(work[1]["vocato"]["kind"], "concurrent");
  EXPECT_EQ(work[1]["startDate"], "2015-04");
  // A stored date counts its years from 1900 as YY×100+MM, so this one is 10307 while the 1998-06
  // of the next position is 9806. Both sides of the century come from the same rule.
  EXPECT_EQ(work[2]["startDate"], "2003-07");
  EXPECT_EQ(work[2]["endDate"], "2019-02");
  EXPECT_EQ(work[3]["startDate"], "1998-06");
  EXPECT_EQ(work[3]["endDate"], "2003-06");
  EXPECT_EQ(work[3]["position"], "Dispatcher");
  EXPECT_EQ(work[4]["vocato"]["kind"], "additional");
  EXPECT_EQ(work[4]["startDate"], "1995-01");
  EXPECT_EQ(work[4]["endDate"], "1998-05");
  EXPECT_EQ(work[4]["vocato"]["primarySkills"], json({"SHIPPING/RECEIVING"}));
  EXPECT_EQ(work[4]["vocato"]["trainedOthers"], "N");

  const json& education = document["education"];
  ASSERT_EQ(education.size(), 3U);
  EXPECT_EQ(education[0]["institution"], "University of Illinois");
  // A date whose month is 0 is written as the year alone, so this stays "2002" rather than gaining
  // a month.
  EXPECT_EQ(education[0]["endDate"], "2002");
  EXPECT_EQ(education[0]["vocato"]["level"], "bachelor");
  EXPECT_EQ(education[2]["studyType"], "High School");
  EXPECT_EQ(education[2]["startDate"], "1990-09");
  EXPECT_EQ(education[2]["vocato"]["graduationYear"], "1994");
  EXPECT_EQ(education[2]["vocato"]["status"], "graduated");

  EXPECT_EQ(document["awards"][0]["title"], "Dean's List");
  EXPECT_EQ(document["certificates"][0]["name"], "Commercial Driver's License, Class B");
  EXPECT_EQ(document["certificates"][0]["date"], "1999");
  EXPECT_EQ(document["certificates"][1]["vocato"]["kind"], "training");
  EXPECT_EQ(document["certificates"][1]["date"], "2021");
  EXPECT_EQ(document["publications"][0]["publisher"], "Freight Today, volume 12");
  EXPECT_EQ(document["projects"][0]["type"], "presentation");
  EXPECT_EQ(document["volunteer"][0]["organization"], "Board member, Springfield Food Bank");
  EXPECT_EQ(document["references"][0]["name"], "Dana Reyes");
  EXPECT_EQ(document["references"][0]["reference"], "Director of Operations, Prairie Freight Co.");
}

TEST(ExportPerson, ReportsSkillsAsTheResumeTalliesThem) {
  SampleHome home;
  // Copied into its own value, since the document that exported() returns is gone at the end of
  // this statement.
  const json skills = home.exported()["skills"];
  ASSERT_FALSE(skills.empty());
  // Coordinating: primary in the present position (March 2019 to December
  // 2026, 93 months) and in both past positions (187 and 60 months).
  EXPECT_EQ(skills[0]["name"], "COORDINATING");
  // Months are counted as the difference between the two dates, without the closing month: 2019-03
  // to 2026-12 is 7×12+9 = 93. The sum 93+187+60 = 340 is 28×12+4, hence 28 years 4 months.
  EXPECT_EQ(skills[0]["level"], "28 years 4 months");
  EXPECT_EQ(skills[0]["vocato"],
            json({{"months", 93 + 187 + 60},
                  {"primary", true},
                  {"usedIn", {"positions", "education", "training", "civic activities"}}}));
  // Searched by name because the test fixes only the first place of the tally; the ASSERT below
  // guards the dereference of the iterator.
  const auto report_writing = std::find_if(
      skills.begin(), skills.end(), [](const json& s) { return s["name"] == "REPORT WRITING"; });
  ASSERT_NE(report_writing, skills.end());
  EXPECT_EQ((*report_writing)["vocato"]["primary"], false);
  EXPECT_EQ((*report_writing)["vocato"]["usedIn"], json({"positions", "publications"}));
}

// What themes show: a skill's keywords as its sub-skills, a text as it
// stands. So no keyword is a kind of record, and no text keeps the line
// ends of the form's fields.
TEST(ExportPerson, GivesThemesParagraphsAndNoRecordKindsAsKeywords) {
  SampleHome home;
  const json document = home.exported();
  const std::vector<std::string> kinds = {"positions",     "education",       "training",
                                          "awards",        "licenses",        "publications",
                                          "presentations", "civic activities"};
  for (const json& skill : document["skills"]) {
    // A skill without keywords yields the empty default array, and the loop then has nothing to
    // check.
    for (const json& keyword : skill.value("keywords", json::array())) {
      EXPECT_EQ(std::find(kinds.begin(), kinds.end(), keyword), kinds.end())
          << skill["name"] << ": " << keyword;
    }
  }
  // Kept in a named variable because items() refers to the object it is called on, which has to
  // outlive the loop.
  const json values = document.flatten();  // every leaf by its JSON pointer
  for (const auto& [pointer, value] : values.items()) {
    if (value.is_string()) {
      EXPECT_EQ(value.get<std::string>().find_first_of("\r\n"), std::string::npos)
          << pointer << ": " << value;
    }
  }
}

// The form keeps sex and birth date for the person's own records: a
// document meant to be shared never carries them, and the export says so.
TEST(ExportPerson, LeavesOutTheSexAndBirthDateWithANote) {
  SampleHome home;
  const ExportRequest request{'B', "LEE", {2026, 12, 22, 10, 30, 0}};
  // With both fields blank no note appears, which shows that the note below is caused by the
  // values written next and not added to every export.
  EXPECT_EQ(export_person(home.drives(), request).notes, std::vector<std::string>{})
      << "the sample leaves them blank";
  {
    // Opening for both input and output keeps the rest of the record, where output alone would
    // empty the file. The enclosing block closes the stream, so the bytes are on disk before the
    // second export reads them.
    std::fstream header(home.dir() / "B" / "LEE.DMO",
                        std::ios::in | std::ios::out | std::ios::binary);
    header.seekp(54);  // bytes 55-61: sex, birth month, day and year
    header << "F041768";
  }
  const ExportResult result = export_person(home.drives(), request);
  EXPECT_EQ(result.notes, std::vector<std::string>{"/basics: the sex and birth date are left out: "
                                                   "they are kept for the person's own records "
                                                   "only"});
  // Searches the raw text, so the date would be found under whatever key it was written.
  EXPECT_EQ(result.document.find("041768"), std::string::npos);
}

TEST(ExportPerson, RefusesAPersonWhoIsNotThere) {
  SampleHome home;
  EXPECT_THROW(home.exported("SMITH"), PersonError);
}

TEST(ExportPerson, IsValidAgainstThePublishedJsonResumeSchema) {
  const fs::path schema =
      fs::path(VOCATO_SOURCE_DIR) / "interchange" / "tests" / "jsonresume-schema" / "schema.json";
  SampleHome home;
  const fs::path document = home.dir() / "lee.json";
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // when the script opens it.
  std::ofstream(document)
      << export_person(home.drives(), {'B', "LEE", {2026, 12, 22, 0, 0, 0}}).document;
  const std::string command = std::string("python3 ") + VOCATO_SOURCE_DIR +
                              "/interchange/tests/validate_resume.py " + schema.string() + " " +
                              document.string();
  // Needs python3 on the path: a missing interpreter gives a non-zero status and fails the test
  // just as an invalid document does.
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// The files of drive B, by name.
std::map<std::string, std::string> files_of(const fs::path& drive) {
  // Maps name to full contents, so comparing two of these catches added, removed and altered files
  // alike. The sorted keys make the order of the directory listing irrelevant.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(drive))
    files[entry.path().filename().string()] = testing::read_file(entry.path());
  return files;
}

ImportResult import_into(SampleHome& home, const std::string& document, const char* name) {
  return import_person(home.drives(),
                       {'B', document, std::string(name), {2026, 12, 22, 10, 30, 0}});
}

// Exports LEE, imports the result as a new person and exports that one again. Objects compare
// without regard to key order, but arrays must match in order, so positions or skills that change
// places fail the test.
TEST(ImportPerson, ARoundTripGivesTheSameDocument) {
  SampleHome home;
  json document = home.exported();
  document["basics"]["name"] = "Kim B. Example";
  // The sample's supervisor fields hold text where the form keeps a phone
  // number; typed in, the number field refuses it.
  document["work"][0]["vocato"].erase("supervisorPhone");
  const ImportResult imported = import_into(home, document.dump(), "kim");
  EXPECT_EQ(imported.file_name, "KIM");
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty report.
  EXPECT_TRUE(imported.report.empty()) << imported.report.front();
  json again = home.exported("KIM");
  EXPECT_EQ(again, document) << again.dump(2);
}

TEST(ImportPerson, RefusesHostileDocumentsAndWritesNothing) {
  SampleHome home;
  const auto before = files_of(home.dir() / "B");
  struct Case {
    const char* name;
    std::string document;
    const char* pointer;
  };
  // Each pointer names the place where reading must stop. In "not_utf8" the byte C3 opens a
  // two-byte character, but 28 cannot continue one; "month_13" has the form of a date yet names
  // none, so it is refused and not merely reported.
  const Case cases[] = {
      {"not_json", "{\"basics\": ", "/basics"},
      {"wrong_type", "{\"basics\": {\"name\": 42}}", "/basics/name"},
      {"wrong_array", "{\"work\": {\"name\": \"Acme\"}}", "/work"},
      {"deep", std::string(40, '[') + std::string(40, ']'),
       "/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0"},
      {"not_utf8", "{\"basics\": {\"name\": \"\xC3\x28\"}}", "/basics/name"},
      {"huge", "{\"basics\": {\"summary\": \"" + std::string(17000, 'x') + "\"}}",
       "/basics/summary"},
      {"month_13", "{\"work\": [{\"name\": \"Acme\", \"startDate\": \"2020-13\"}]}",
       "/work/0/startDate"},
  };
  for (const Case& c : cases) {
    try {
      import_into(home, c.document, "NEW1");
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const DocumentError& error) {
      EXPECT_EQ(error.pointer(), c.pointer) << c.name << ": " << error.what();
    }
    // Checked after every case, which also lets all of them share one home and the name NEW1.
    EXPECT_EQ(files_of(home.dir() / "B"), before) << c.name;
  }
}

TEST(ImportPerson, ReportsWhatItCutsOrLeavesOut) {
  SampleHome home;
  const std::string document = R"({
    "basics": {"name": "Ann Lee", "phone": "+44 20 7946 0958 123",
               "profiles": [{"network": "Mastodon"}, {"url": "https://)" +
                               std::string(60, 'w') + R"("}]},
    "work": [{"name": "A company whose name is far too long", "startDate": "Summer 2019"}],
    "languages": [{"language": "French"}]
  })";
  const ImportResult imported = import_into(home, document, "LEE2");
  const std::vector<std::string> expected = {
      "/basics/phone: left out: \"+44 20 7946 0958 123\" has more digits than its 10 places",
      "/basics/profiles/0/network: left out: no field holds it",
      "/basics/profiles/1/url: cut to its 60 characters",
      "/work/0/startDate: left out: \"Summer 2019\" is not a date (YYYY, YYYY-MM or YYYY-MM-DD)",
      "/work/0/name: cut to its 23 characters",
      "/languages: left out: no field holds it",
  };
  // Compares the order of the lines too: they come in the order the importer handles the fields,
  // so startDate stands before name although the document has them the other way round.
  EXPECT_EQ(imported.report, expected);
}

// The web address comes from basics.url, else from the first profile that
// has a url; profiles not needed for it are reported as left out.
TEST(ImportPerson, TakesTheWebAddressFromTheUrlElseTheFirstProfile) {
  struct Case {
    const char* name;
    const char* basics;
    const char* url;
    std::vector<std::string> report;
  };
  // The case name also serves as the new person's file name, so it must fit in 8 letters. In
  // PROFILE the empty url is passed over without a line, the second profile supplies the address,
  // and only its network and the third url are reported. In BOTH the profiles are not needed, so
  // one line covers the whole array.
  const Case cases[] = {
      {"URL", R"("url": "lee.example")", "lee.example", {}},
      {"PROFILE",
       R"("profiles": [{"url": ""}, {"network": "LinkedIn", "url": "linkedin.com/in/ann"},
                       {"url": "github.com/ann"}])",
       "linkedin.com/in/ann",
       {"/basics/profiles/1/network: left out: no field holds it",
        "/basics/profiles/2/url: left out: no field holds it"}},
      {"BOTH",
       R"("url": "lee.example", "profiles": [{"url": "github.com/ann"}])",
       "lee.example",
       {"/basics/profiles: left out: no field holds it"}},
  };
  for (const Case& c : cases) {
    SampleHome home;
    const std::string document =
        std::string(R"({"basics": {"name": "Ann Lee", )") + c.basics + "}}";
    const ImportResult imported = import_into(home, document, c.name);
    EXPECT_EQ(imported.report, c.report) << c.name;
    EXPECT_EQ(home.exported(c.name)["basics"]["url"], c.url) << c.name;
  }
}

// Letters the PC character set lacks are typed as the nearest it holds and
// named once; the file name takes the plain letters of the last name.
TEST(ImportPerson, TypesLettersThePcSetLacksAsTheNearestItHolds) {
  SampleHome home;
  const std::string document = R"({
    "basics": {"name": "Łukasz Ramírez", "summary": "Nguyễn, Győr, Łódź and Győr again"}
  })";
  const ImportResult imported =
      import_person(home.drives(), {'B', document, std::nullopt, {2026, 12, 22, 10, 30, 0}});
  // No file name is given, so it comes from the last name. The PC set holds í, so the name field
  // keeps it below, and only the file name is reduced to plain letters.
  EXPECT_EQ(imported.file_name, "RAMIREZ");
  // Ł stands in both the name and the summary and ő twice in the summary, yet each is listed once,
  // in order of first appearance.
  const std::vector<std::string> expected = {
      "the document: letters the PC character set does not hold are typed as the nearest it "
      "holds: Ł as L, ễ as e, ő as ö, ź as z"};
  EXPECT_EQ(imported.report, expected);
  const json again = home.exported("RAMIREZ");
  EXPECT_EQ(again["basics"]["name"], "Lukasz Ramírez");
  EXPECT_EQ(again["basics"]["summary"], "Nguyen, Györ, Lódz and Györ again");
}

// LEE and P1 to P9 make ten persons, so ELEVEN fails on the count alone, while the first import
// fails on the name with just one person on the drive. The empty document shows that neither
// refusal depends on its contents.
TEST(ImportPerson, NeverOverwritesAPersonNorMakesAnEleventh) {
  SampleHome home;
  EXPECT_THROW(import_into(home, "{}", "LEE"), PersonError);
  for (int k = 1; k <= 9; ++k)
    records::test::sample_person().write(home.dir() / "B", "P" + std::to_string(k));
  const auto before = files_of(home.dir() / "B");
  EXPECT_THROW(import_into(home, "{}", "ELEVEN"), PersonError);
  EXPECT_EQ(files_of(home.dir() / "B"), before);
}

}  // namespace
}  // namespace vocato::interchange
