// The skill and help sources are text written by hand. Any text must parse
// into entries the compilers can store, with every refusal on a real line.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "help_source.h"
#include "platform/test_support/fuzz_check.h"
#include "skill_source.h"

namespace {

using vocato::tools::Diagnostic;
using vocato::tools::HelpPage;
using vocato::tools::HelpSource;
using vocato::tools::kHelpLineLength;
using vocato::tools::kHelpLinesPerPage;
using vocato::tools::kHelpRecordSize;
using vocato::tools::kMaxSkillCode;
using vocato::tools::kSkillNameLength;
using vocato::tools::kSkillRecordSize;
using vocato::tools::kUserCatalogFirstCode;
using vocato::tools::kUserCatalogLastCode;
using vocato::tools::SkillEntry;
using vocato::tools::SkillSource;

using vocato::testing::fuzz_require;

bool printable(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return false;
  }
  return true;
}

void check_diagnostics(const std::vector<Diagnostic>& errors, std::size_t lines) {
  for (const Diagnostic& error : errors) {
    fuzz_require(error.line >= 0 && static_cast<std::size_t>(error.line) <= lines,
                 "a report names a line the text does not have");
    fuzz_require(!error.message.empty() && !vocato::tools::format_diagnostic(error).empty(),
                 "an empty report");
  }
}

void check_skills(std::string_view text, std::size_t lines) {
  const SkillSource source = vocato::tools::parse_skill_source(text, "fuzz.txt");
  check_diagnostics(source.errors, lines);
  std::set<int> codes;
  std::set<std::string> names;
  for (const SkillEntry& skill : source.skills) {
    fuzz_require(skill.code >= 1 && skill.code <= kMaxSkillCode, "code out of range");
    fuzz_require(skill.code < kUserCatalogFirstCode || skill.code > kUserCatalogLastCode,
                 "a user-catalog code");
    fuzz_require(!skill.name.empty() && skill.name.size() <= kSkillNameLength, "name length");
    fuzz_require(printable(skill.name), "a name that is not printable ASCII");
    fuzz_require(skill.name.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos,
                 "a lower-case name");
    fuzz_require(skill.name.front() != ' ' && skill.name.back() != ' ',
                 "a name with blanks around it");
    fuzz_require(skill.line >= 1 && static_cast<std::size_t>(skill.line) <= lines, "skill line");
    fuzz_require(codes.insert(skill.code).second, "a code kept twice");
    fuzz_require(names.insert(skill.name).second, "a name kept twice");
  }

  const std::string records = vocato::tools::encode_skill_records(source.skills);
  fuzz_require(records.size() == source.skills.size() * kSkillRecordSize, "record bytes");
  for (std::size_t i = 0; i < source.skills.size(); ++i) {
    const std::string_view record = std::string_view(records).substr(i * kSkillRecordSize);
    const auto code = static_cast<std::int16_t>(static_cast<std::uint16_t>(
        static_cast<unsigned char>(record[0]) | static_cast<unsigned char>(record[1]) << 8));
    fuzz_require(code == source.skills[i].code, "a record's code");
    std::string name = source.skills[i].name;
    name.resize(kSkillNameLength, ' ');
    fuzz_require(record.substr(2, kSkillNameLength) == name, "a record's name");
  }

  // The same list given as two files: each of its codes is used again once.
  const std::array<SkillSource, 2> twice{source, source};
  fuzz_require(vocato::tools::check_codes_across_files(twice).size() == source.skills.size(),
               "codes across files miscounted");
}

void check_help(std::string_view text, std::size_t lines) {
  const HelpSource source = vocato::tools::parse_help_source(text, "fuzz.txt");
  check_diagnostics(source.errors, lines);
  for (std::size_t p = 0; p < source.pages.size(); ++p) {
    const HelpPage& page = source.pages[p];
    fuzz_require(page.number == static_cast<int>(p + 1), "pages out of order");
    fuzz_require(page.lines.size() == page.line_numbers.size(), "lines without line numbers");
    fuzz_require(page.lines.empty() || !page.lines.back().empty(), "a trailing blank line kept");
    for (const std::string& line : page.lines) {
      fuzz_require(line.size() <= kHelpLineLength && printable(line),
                   "a line that cannot be shown");
      fuzz_require(line.empty() || line.back() != ' ', "trailing blanks kept");
    }
    for (const int number : page.line_numbers) {
      fuzz_require(number > page.line && static_cast<std::size_t>(number) <= lines,
                   "text line number");
    }
    if (source.ok()) {
      fuzz_require(page.lines.size() <= kHelpLinesPerPage, "a page too long accepted");
      fuzz_require(!page.lines.empty() && !page.lines.front().empty(), "no one-line help accepted");
    }
  }
  if (source.ok()) {
    fuzz_require(static_cast<int>(source.pages.size()) == source.declared_pages, "page count");
  }
  fuzz_require(vocato::tools::encode_help_records(source.pages).size() ==
                   source.pages.size() * kHelpLinesPerPage * kHelpRecordSize,
               "help record bytes");
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t lines = vocato::tools::split_lines(text).size();
  check_skills(text, lines);
  check_help(text, lines);
  return 0;
}
