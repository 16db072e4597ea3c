/*
 * Checks the skill and help texts, the record files generated from them, and the parsers and
 * compilers in between. The shipped files run through parameterised tests: each source is loaded
 * through the library and its output compared with bytes laid out here. Further tests seed a home
 * from the generated program disk and feed small made-up texts to the parsers and encoders. The
 * last group runs the compilers as processes and looks at exit status, messages and output. The
 * generated files must have been built before the tests run.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "help_source.h"
#include "platform/installation/home_directory.h"
#include "skill_source.h"
#include "source_io.h"
#include "source_test_support.h"

namespace vocato::tools {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

using testing::all_errors;
using testing::kOutputs;
using testing::kSources;
using testing::read_output;

// Record layout written out here, not taken from the library, so that a
// wrong constant there shows up as a mismatch.
constexpr std::size_t kSkillBytes = 22;
// A skill record is two bytes of code followed by the name, 2 + 20 = 22.
constexpr std::size_t kNameWidth = 20;
constexpr std::size_t kHelpBytes = 78;
// The text is followed by three blanks, which bring a help record to 78 bytes.
constexpr std::size_t kHelpWidth = 75;
// Short pages are filled up with blank records, so a page takes 20 * 78 = 1560 bytes in the file
// whatever its text.
constexpr std::size_t kPageLines = 20;

// Fills with blanks on the right, so "MAX" at width 20 gets 17 of them. A text longer than the
// width is cut without notice, which is why the lengths of names and lines have checks of their
// own.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// One skill source with its generated file. Both skill counts are inclusive, and the label serves
// as the test's name, so it must be unique and hold only letters, digits or underscores.
struct ShippedSkillFile {
  std::string label;
  fs::path source;
  fs::path output;
  std::size_t min_skills;
  std::size_t max_skills;
};

std::vector<ShippedSkillFile> shipped_skill_files() {
  // Equal bounds demand exactly 300 skills here, while a catalog may hold from 25 to 60.
  std::vector<ShippedSkillFile> files{
      {"BASESET", kSources / "skills/BASESET.txt", kOutputs / "system/BASESET", 300, 300}};
  for (int field = 1; field <= 25; ++field) {
    // File names have two digits: field 7 gives 07.txt, 07.SKL and the label Catalog07, field 25
    // needs no zero.
    const std::string nn = concat(field < 10 ? "0" : "", field);
    files.push_back({concat("Catalog", nn), kSources / "skills" / (nn + ".txt"),
                     kOutputs / "catalogs" / (nn + ".SKL"), 25, 60});
  }
  return files;
}

// Test names and failure reports show the label instead of raw bytes.
// NOLINTNEXTLINE(readability-identifier-naming): the name GoogleTest looks for
void PrintTo(const ShippedSkillFile& file, std::ostream* os) {
  *os << file.label;
}

class ShippedSkillFileTest : public ::testing::TestWithParam<ShippedSkillFile> {};

// Checks the loaded entries again one by one instead of relying on the parser's own refusals, so a
// parser that grew too lenient would show here as well.
TEST_P(ShippedSkillFileTest, SourceHoldsDistinctStorableSkills) {
  const ShippedSkillFile& file = GetParam();
  const SkillSource source = load_skill_source(file.source);
  ASSERT_TRUE(source.ok()) << all_errors(source.errors);
  EXPECT_GE(source.skills.size(), file.min_skills);
  EXPECT_LE(source.skills.size(), file.max_skills);
  std::set<std::string> names;
  for (const SkillEntry& skill : source.skills) {
    // Adds the source file and line to failures inside the loop, so the entry can be found in the
    // text.
    SCOPED_TRACE(concat(file.source.string(), ":", skill.line));
    EXPECT_FALSE(skill.name.empty());
    EXPECT_LE(skill.name.size(), kNameWidth);
    EXPECT_EQ(skill.name.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
    // insert reports false when the name is already in the set. The set starts empty for each
    // file, so the same name may stand in two catalogs.
    EXPECT_TRUE(names.insert(skill.name).second) << "repeated name " << skill.name;
    EXPECT_GT(skill.code, 0);
    // The range is closed at both ends: 32000 and 32011 are allowed, 32001 and 32010 are not.
    EXPECT_FALSE(skill.code >= 32001 && skill.code <= 32010) << "reserved code " << skill.code;
  }
}

// Decodes the generated file record by record and compares it with the source in the same order,
// so a file built from an older source fails.
TEST_P(ShippedSkillFileTest, GeneratedFileMatchesSource) {
  const ShippedSkillFile& file = GetParam();
  const SkillSource source = load_skill_source(file.source);
  ASSERT_TRUE(source.ok()) << all_errors(source.errors);
  const std::string bytes = read_output(file.output);
  // Stops the test on a wrong size, so the slices below stay inside the text. The 300 skills of
  // BASESET make 6600 bytes.
  ASSERT_EQ(bytes.size(), source.skills.size() * kSkillBytes);
  for (std::size_t i = 0; i < source.skills.size(); ++i) {
    const SkillEntry& skill = source.skills[i];
    SCOPED_TRACE(concat("record ", i + 1, ": ", skill.name));
    const std::string record = bytes.substr(i * kSkillBytes, kSkillBytes);
    // Plain char may be signed, and a byte such as E9 would then widen to a negative number and
    // spoil the combined code.
    const auto low = static_cast<unsigned char>(record[0]);
    const auto high = static_cast<unsigned char>(record[1]);
    // The low byte comes first: 1001 is stored as E9 03, and 0xE9 | (0x03 << 8) gives 1001 again.
    EXPECT_EQ(static_cast<std::int16_t>(low | (high << 8)), skill.code);
    EXPECT_EQ(record.substr(2), padded(skill.name, kNameWidth));
  }
}

INSTANTIATE_TEST_SUITE_P(AllShipped, ShippedSkillFileTest,
                         ::testing::ValuesIn(shipped_skill_files()),
                         [](const auto& test_info) { return test_info.param.label; });

// Codes are stored in people's history files, so one code must mean one skill
// whichever catalogs a person picks.
TEST(ShippedSkillCodes, NoCodeStandsInTwoFiles) {
  // Maps a code to the place where it was first seen. One map spans all the files, unlike the set
  // of names above.
  std::map<int, std::string> first_place;
  for (const ShippedSkillFile& file : shipped_skill_files()) {
    const SkillSource source = load_skill_source(file.source);
    ASSERT_TRUE(source.ok()) << all_errors(source.errors);
    for (const SkillEntry& skill : source.skills) {
      const std::string place = concat(file.source.filename().string(), ":", skill.line);
      // emplace leaves an existing entry alone, so on a repeat the iterator still points to the
      // first place and the failure can name both.
      const auto [it, inserted] = first_place.emplace(skill.code, place);
      EXPECT_TRUE(inserted) << "code " << skill.code << " at " << place << " also at "
                            << it->second;
    }
  }
}

// One help source with its generated file; the label also becomes the test's name.
struct ShippedHelpFile {
  std::string label;
  fs::path source;
  fs::path output;
  // The program finds an item's help by its position, so the pages keep the
  // order of the menu items (and screens) they belong to. Empty for a file
  // whose pages the program's own tests name.
  std::vector<std::string> titles;
};

std::vector<ShippedHelpFile> shipped_help_files() {
  return {
      {"HELP",
       kSources / "help/HELP.txt",
       kOutputs / "system/HELP.DOC",
       {"Add/Update <person>", "Print/Display Resume", "Skills Catalog", "New Name/Catalog",
        "Delete <person>", "Help", "Quit"}},
      {"ADDHELP",
       kSources / "help/ADDHELP.txt",
       kOutputs / "system/ADDHELP.DOC",
       {"Add/Update Personal History", "End the Present Position", "Print All Sections",
        "Quit to the Main Menu", "How to get Help", "Section list", "Save/Abort menu"}},
      // The résumé formats table names the pages of the résumé help, and
      // the composer's tests check them against it.
      {"RESHELP", kSources / "help/RESHELP.txt", kOutputs / "system/RESHELP.DOC", {}},
  };
}

// NOLINTNEXTLINE(readability-identifier-naming): the name GoogleTest looks for
void PrintTo(const ShippedHelpFile& file, std::ostream* os) {
  *os << file.label;
}

class ShippedHelpTest : public ::testing::TestWithParam<ShippedHelpFile> {};

// Compares the page titles where a list is given, and checks for every file that the text fits the
// screen and that each page has its one-line help.
TEST_P(ShippedHelpTest, PagesInMenuOrderThatFitTheScreen) {
  const ShippedHelpFile& file = GetParam();
  const HelpSource help = load_help_source(file.source);
  ASSERT_TRUE(help.ok()) << all_errors(help.errors);
  if (!file.titles.empty()) {
    // Stopping on a different count keeps the index into the titles below within range.
    ASSERT_EQ(help.pages.size(), file.titles.size());
    EXPECT_EQ(help.declared_pages, static_cast<int>(file.titles.size()));
  }
  for (const HelpPage& page : help.pages) {
    SCOPED_TRACE(concat("page ", page.number, " ", page.title));
    if (!file.titles.empty()) {
      // Page numbers start at 1 and the list at 0, so page 1 is compared with titles[0].
      EXPECT_EQ(page.title, file.titles[static_cast<std::size_t>(page.number - 1)]);
    }
    // Must come before the next check, because front() on an empty list is undefined.
    ASSERT_FALSE(page.lines.empty());
    EXPECT_FALSE(page.lines.front().empty()) << "the menu shows line 1 as one-line help";
    EXPECT_LE(page.lines.size(), kPageLines);
    for (const std::string& line : page.lines) EXPECT_LE(line.size(), kHelpWidth) << line;
  }
}

// Compares all 20 records of every page, so the blank padding is checked as closely as the text.
TEST_P(ShippedHelpTest, GeneratedFileMatchesSource) {
  const ShippedHelpFile& file = GetParam();
  const HelpSource help = load_help_source(file.source);
  ASSERT_TRUE(help.ok()) << all_errors(help.errors);
  const std::string bytes = read_output(file.output);
  ASSERT_EQ(bytes.size(), help.pages.size() * kPageLines * kHelpBytes);
  for (std::size_t p = 0; p < help.pages.size(); ++p) {
    const HelpPage& page = help.pages[p];
    for (std::size_t i = 0; i < kPageLines; ++i) {
      SCOPED_TRACE(concat("page ", p + 1, " line ", i + 1));
      // Past the last line of the page the expected text is empty, which turns into a record of 78
      // blanks.
      const std::string text = i < page.lines.size() ? page.lines[i] : "";
      EXPECT_EQ(bytes.substr((p * kPageLines + i) * kHelpBytes, kHelpBytes),
                padded(text, kHelpWidth) + "   ");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllShipped, ShippedHelpTest, ::testing::ValuesIn(shipped_help_files()),
                         [](const auto& test_info) { return test_info.param.label; });

// A first run copies every program-disk file into the home's SYSTEM folder,
// the forms and help screens among them.
TEST(ShippedProgramDisk, SeedingPutsEveryFileOnTheProgramDisk) {
  // The name is the same on every run, so a home left by an earlier run is removed first.
  // Otherwise its old files could pass for newly seeded ones.
  const fs::path home = fs::path(::testing::TempDir()) / "vocato_seeded_home";
  fs::remove_all(home);
  platform::prepare_home(home, kOutputs, {});
  for (const char* name :
       {"BASESET", "HELP.DOC", "ADDHELP.DOC", "RESHELP.DOC", "CVFORMS.SCN", "HELP.SCN"}) {
    SCOPED_TRACE(name);
    const std::string shipped = read_output(kOutputs / "system" / name);
    // Two empty texts would compare equal, so the shipped file must have content before the
    // comparison means anything.
    EXPECT_FALSE(shipped.empty());
    EXPECT_EQ(read_output(home / "SYSTEM" / name), shipped);
  }
  fs::remove_all(home);
}

// Selects the parser for a row, so that one table and one test serve both kinds of source.
enum class Parser { kSkills, kHelp };

// The name bad.txt only labels the diagnostics; the text itself is passed in memory.
std::vector<Diagnostic> parse_errors(Parser parser, const std::string& text) {
  return parser == Parser::kSkills ? parse_skill_source(text, "bad.txt").errors
                                   : parse_help_source(text, "bad.txt").errors;
}

// One text to be refused, with the line its first diagnostic must carry and a part of the message.
// Lines count from 1; a value of 0 would mean that only the file name is expected.
struct BadInput {
  const char* label;
  Parser parser;
  std::string text;
  int line;
  const char* message;
};

// NOLINTNEXTLINE(readability-identifier-naming): the name GoogleTest looks for
void PrintTo(const BadInput& input, std::ostream* os) {
  *os << input.label;
}

class BadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadInputTest, RefusedWithFileAndLine) {
  const BadInput& input = GetParam();
  // Only the first diagnostic is checked. A text may lead to further ones, so each row depends on
  // the order in which the parser reports them.
  const auto errors = parse_errors(input.parser, input.text);
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front().line, input.line) << all_errors(errors);
  const std::string report = format_diagnostic(errors.front());
  const std::string place = input.line > 0 ? concat("bad.txt:", input.line, ":") : "bad.txt:";
  EXPECT_THAT(report, HasSubstr(place));
  EXPECT_THAT(report, HasSubstr(input.message));
}

const std::string kHelpHead = "@pages 1\n@page 1 Only\n";

std::string lines_of(int count, const std::string& line) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Parsers, BadInputTest,
    ::testing::Values(
        BadInput{"NameOneTooLong", Parser::kSkills, "1001 ABCDEFGHIJKLMNOPQRSTU\n", 1,
                 "21 characters"},
        BadInput{"LowerCase", Parser::kSkills, "# general\n1001 Typing\n", 2, "lower case"},
        BadInput{"NonAsciiName", Parser::kSkills, "1001 CAF\xC9\n", 1, "printable ASCII"},
        BadInput{"TabInsideName", Parser::kSkills, "1001 DATA\tENTRY\n", 1, "printable ASCII"},
        BadInput{"RepeatedName", Parser::kSkills, "1001 TYPING\n\n1002 TYPING\n", 3,
                 "already used on line 1"},
        BadInput{"RepeatedCode", Parser::kSkills, "1001 TYPING\n1001 FILING\n", 2,
                 "already used on line 1"},
        BadInput{"CodeZero", Parser::kSkills, "0 TYPING\n", 1, "out of range"},
        BadInput{"CodeNegative", Parser::kSkills, "-5 TYPING\n", 1, "out of range"},
        BadInput{"CodeAbove16Bits", Parser::kSkills, "32768 TYPING\n", 1, "out of range"},
        BadInput{"CodeOverflows", Parser::kSkills, "99999999999999999999 TYPING\n", 1,
                 "out of range"},
        BadInput{"FirstUserCatalogCode", Parser::kSkills, "32001 TYPING\n", 1, "reserved"},
        BadInput{"LastUserCatalogCode", Parser::kSkills, "32010 TYPING\n", 1, "reserved"},
        BadInput{"CodeNotANumber", Parser::kSkills, "12A TYPING\n", 1, "not a whole number"},
        BadInput{"NameWithoutCode", Parser::kSkills, "DATA ENTRY\n", 1, "not a whole number"},
        BadInput{"CodeWithoutName", Parser::kSkills, "1001 TYPING\n1002\n", 2,
                 "expected CODE NAME"},
        BadInput{"LineOneTooLong", Parser::kHelp, kHelpHead + std::string(76, 'x') + "\n", 3,
                 "76 characters"},
        BadInput{"PageOneLineTooMany", Parser::kHelp, kHelpHead + lines_of(21, "text"), 23,
                 "21 lines"},
        BadInput{"MorePagesThanDeclared", Parser::kHelp, kHelpHead + "text\n@page 2 Extra\ntext\n",
                 4, "more than the 1 pages declared"},
        BadInput{"FewerPagesThanDeclared", Parser::kHelp, "@pages 2\n@page 1 Only\ntext\n", 1,
                 "2 pages are declared but 1"},
        BadInput{"NoPagesLine", Parser::kHelp, "@page 1 Only\ntext\n", 1, "@pages must come"},
        BadInput{"PagesLineTwice", Parser::kHelp, "@pages 1\n@pages 1\n@page 1 A\ntext\n", 2,
                 "already given on line 1"},
        BadInput{"PagesNotANumber", Parser::kHelp, "@pages seven\n", 1, "malformed line"},
        BadInput{"PageOutOfOrder", Parser::kHelp, "@pages 2\n@page 2 B\ntext\n", 2,
                 "expected page 1"},
        BadInput{"TextBeforeFirstPage", Parser::kHelp, "@pages 1\nstray\n@page 1 A\ntext\n", 2,
                 "before the first @page"},
        BadInput{"BlankOneLineHelp", Parser::kHelp, kHelpHead + "\ntext\n", 2, "one-line help"},
        BadInput{"EmptyPage", Parser::kHelp, "@pages 2\n@page 1 A\n@page 2 B\ntext\n", 2,
                 "one-line help"},
        BadInput{"UnknownDirective", Parser::kHelp, kHelpHead + "text\n@pgae 2\n", 4,
                 "unknown directive"},
        BadInput{"AccentedHelpText", Parser::kHelp, kHelpHead + "R\xE9sum\xE9\n", 3,
                 "printable ASCII"}),
    [](const auto& test_info) { return std::string(test_info.param.label); });

// Takes the lowest and highest codes, 1 and 32767, the two neighbours of the reserved range, and a
// name of the full 20 characters. The layout varies too: both kinds of line end, leading blanks,
// tabs after the code, trailing blanks and a last line without an end.
TEST(SkillSource, AcceptsBoundaryCodesAndNames) {
  const SkillSource source = parse_skill_source(
      "# comment\r\n"
      "\r\n"
      "   1 ABCDEFGHIJKLMNOPQRST\r\n"
      "32000\t\tC++ & 10-KEY  \n"
      "32011 ONE\n"
      "32767 TWO",
      "good.txt");
  ASSERT_TRUE(source.ok()) << all_errors(source.errors);
  // The indexing below needs all four entries, so a different count ends the test here.
  ASSERT_EQ(source.skills.size(), 4U);
  EXPECT_EQ(source.skills[0].code, 1);
  EXPECT_EQ(source.skills[0].name, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(source.skills[0].line, 3);
  EXPECT_EQ(source.skills[1].code, 32000);
  EXPECT_EQ(source.skills[1].name, "C++ & 10-KEY");
  EXPECT_EQ(source.skills[2].code, 32011);
  EXPECT_EQ(source.skills[3].code, 32767);
}

// 32767 is 0x7FFF and comes out as FF 7F, 0x0102 as 02 01. The two bytes differ in both codes, so
// a swapped order cannot go unseen.
TEST(SkillSource, EncodesHighCodeBytesLittleEndian) {
  const std::vector<SkillEntry> skills{{32767, "MAX", 1}, {0x0102, "ABCDEFGHIJKLMNOPQRST", 2}};
  const std::string bytes = encode_skill_records(skills);
  // The code bytes stand in a literal of their own, because a hex escape runs on over following
  // hex digits and would take in the letters A to F of the name.
  EXPECT_EQ(bytes, std::string("\xFF\x7F", 2) + padded("MAX", kNameWidth) +
                       std::string("\x02\x01", 2) + "ABCDEFGHIJKLMNOPQRST");
}

// The diagnostic belongs to the later of the two sources and its message points back to the
// earlier one, so the order of the vector decides which place is reported.
TEST(SkillSource, CodeRepeatedInAnotherFileNamesBothPlaces) {
  const std::vector<SkillSource> sources{
      parse_skill_source("1001 TYPING\n1002 FILING\n", "BASESET.txt"),
      parse_skill_source("2101 BUDGETING\n# note\n1002 FILING\n", "01.txt")};
  const auto errors = check_codes_across_files(sources);
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_THAT(format_diagnostic(errors[0]), HasSubstr("01.txt:3:"));
  EXPECT_THAT(errors[0].message, HasSubstr("BASESET.txt:2"));
}

// Fills page 1 to the limit: the escaped hash line, 18 lines of text and one line of 75 characters
// make 20. The comment and the blank lines at the end must not count, or the page would be refused
// as too long.
TEST(HelpSource, FullPageWithTrailingBlanksEscapesAndComments) {
  std::string text = "@pages 2\n@page 1 First\n";
  text += "\\# starts with a hash\n";
  text += "# a comment, not a line\n";
  text += lines_of(18, "text");
  // With its three trailing blanks the line has 78 characters, so it passes only if they are
  // dropped before the width is checked.
  text += std::string(kHelpWidth, 'x') + "   \n";  // trailing spaces do not count
  text += "\n\n\n";                                // blank lines at the end are padding
  text += "@page 2 Second\none line\n";
  const HelpSource help = parse_help_source(text, "good.txt");
  ASSERT_TRUE(help.ok()) << all_errors(help.errors);
  ASSERT_EQ(help.pages.size(), 2U);
  ASSERT_EQ(help.pages[0].lines.size(), 20U);
  EXPECT_EQ(help.pages[0].lines[0], "# starts with a hash");
  EXPECT_EQ(help.pages[0].lines[19], std::string(kHelpWidth, 'x'));

  const std::string bytes = encode_help_records(help.pages);
  ASSERT_EQ(bytes.size(), 2 * kPageLines * kHelpBytes);
  // Page 2 starts at byte 1560, after the 20 records of page 1.
  EXPECT_EQ(bytes.substr(kPageLines * kHelpBytes, kHelpBytes), padded("one line", kHelpBytes));
  // This is the last record, number 39 counted from 0. It is blank because page 2 has a single
  // line of text.
  EXPECT_EQ(bytes.substr((2 * kPageLines - 1) * kHelpBytes, kHelpBytes),
            std::string(kHelpBytes, ' '));
}

// One run of a compiler on a source text. An empty forms text means that the tool gets a single
// source. The label goes into the directory name as well as the test's name, so runs with
// different labels do not share files.
struct ToolRun {
  const char* label;
  const char* tool;
  std::string source;
  bool accepted;
  std::string forms = "";  // the sample compiler's first source, the forms
};

// NOLINTNEXTLINE(readability-identifier-naming): the name GoogleTest looks for
void PrintTo(const ToolRun& run, std::ostream* os) {
  *os << run.label;
}

// Serves as the whole source in the good forms run and as the first of the two sources in both
// sample runs.
const std::string kToolForm =
    "@form 2 B\n@pages 1\n@screen\n  | B\n  |  Name [name__]\n\n"
    "@fields\n 1 key 50 1\n 2 name A - 15-20\n";

class CompilerToolTest : public ::testing::TestWithParam<ToolRun> {};

// The build relies on the tools failing, and on no output being left behind,
// so a bad source can never turn into a shipped file.
TEST_P(CompilerToolTest, ExitStatusAndOutputFollowTheSource) {
  const ToolRun& run = GetParam();
  const fs::path dir = fs::path(::testing::TempDir()) / concat("vocato_tool_", run.label);
  // Clears what an earlier run may have left, so an output found later can only come from this
  // run.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path source = dir / "source.txt";
  // The folder "out" is not made here, so an accepted run also shows that the tool creates the
  // folder for its output.
  const fs::path output = dir / "out" / "DATA";
  const fs::path log = dir / "stderr.txt";
  std::string error;
  ASSERT_TRUE(write_file_bytes(source, run.source, error)) << error;
  // The quotes keep a path with blanks in it together as one argument in the shell.
  std::string sources = concat("\"", source.string(), "\"");
  if (!run.forms.empty()) {
    const fs::path forms = dir / "forms.txt";
    ASSERT_TRUE(write_file_bytes(forms, run.forms, error)) << error;
    sources = concat("\"", forms.string(), "\" ", sources);
  }

  // The arguments go in the order forms if given, source, output. Messages on standard error are
  // sent to the log for the checks below.
  const std::string command =
      concat("\"", run.tool, "\" ", sources, " \"", output.string(), "\" 2>\"", log.string(), "\"");
  const int status = std::system(command.c_str());
  // A log that cannot be read counts as empty, so a refused run then fails on the missing message.
  const std::string messages = read_file_bytes(log).value_or("");
  if (run.accepted) {
    EXPECT_EQ(status, 0) << messages;
    EXPECT_TRUE(fs::exists(output));
  } else {
    EXPECT_NE(status, 0);
    EXPECT_THAT(messages, HasSubstr(source.string() + ":2: error:"));
    EXPECT_FALSE(fs::exists(output));
  }
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, CompilerToolTest,
    ::testing::Values(
        ToolRun{"SkillsGood", VOCATO_SKILLC, "1001 TYPING\n", true},
        ToolRun{"SkillsBad", VOCATO_SKILLC, "1001 TYPING\n1002 typing\n", false},
        ToolRun{"HelpGood", VOCATO_HELPC, "@pages 1\n@page 1 A\nHelp.\n", true},
        ToolRun{"HelpBad", VOCATO_HELPC, "@pages 1\n@pages 1\n@page 1 A\nHelp.\n", false},
        ToolRun{"FormsGood", VOCATO_FORMC, kToolForm, true},
        ToolRun{"FormsBad", VOCATO_FORMC, "@form 2 B\n@pages 0\n", false},
        ToolRun{"SampleGood", VOCATO_SAMPLEC, "@name Lee\n@page 2\nname Ann\n", true, kToolForm},
        ToolRun{"SampleBad", VOCATO_SAMPLEC, "@name Lee\n@page 9\n", false, kToolForm}),
    [](const auto& test_info) { return std::string(test_info.param.label); });

}  // namespace
}  // namespace vocato::tools
