// The skill, help, forms and sample sources are text written by hand. Any
// text must parse into entries the compilers can store, with every refusal
// on a real line; accepted forms must read back through the programs' own
// reader exactly as the source draws them.
#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "form_source.h"
#include "help_source.h"
#include "platform/test_support/fuzz_check.h"
#include "records/field_descriptor.h"
#include "records/screen_definitions.h"
#include "records/screen_record.h"
#include "sample_source.h"
#include "skill_source.h"

namespace {

using vocato::records::FieldDescriptor;
using vocato::records::ScreenDefinitions;
using vocato::records::ScreenRecord;
using vocato::tools::Diagnostic;
using vocato::tools::Form;
using vocato::tools::FormField;
using vocato::tools::FormSource;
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

// Accepts the bytes 0x20 to 0x7E. A tab, a line feed or any byte from 0x7F up fails, and an empty
// text passes, so callers that need content test for it themselves.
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

// There is no early return on errors: the entries kept from a partly refused text must be as valid
// as those of an accepted one, and must encode just as well.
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
    // insert reports false in `second` when the value is already in the set, which is how a
    // repeated code or name shows up.
    fuzz_require(codes.insert(skill.code).second, "a code kept twice");
    fuzz_require(names.insert(skill.name).second, "a name kept twice");
  }

  const std::string records = vocato::tools::encode_skill_records(source.skills);
  // The size is checked first, so the loop below can cut a whole record for each skill without
  // running past the end.
  fuzz_require(records.size() == source.skills.size() * kSkillRecordSize, "record bytes");
  for (std::size_t i = 0; i < source.skills.size(); ++i) {
    const std::string_view record = std::string_view(records).substr(i * kSkillRecordSize);
    // The code is stored low byte first: the bytes 2C 01 give 44 + 256 = 300. The casts to
    // unsigned char keep a byte of 0x80 or more from being sign-extended into the other half.
    const auto code = static_cast<std::int16_t>(static_cast<std::uint16_t>(
        static_cast<unsigned char>(record[0]) | static_cast<unsigned char>(record[1]) << 8));
    fuzz_require(code == source.skills[i].code, "a record's code");
    std::string name = source.skills[i].name;
    // Names are stored at a fixed width, filled up with blanks on the right, so the expected name
    // is padded the same way before comparing.
    name.resize(kSkillNameLength, ' ');
    fuzz_require(record.substr(2, kSkillNameLength) == name, "a record's name");
  }

  // The same list given as two files: each of its codes is used again once.
  const std::array<SkillSource, 2> twice{source, source};
  fuzz_require(vocato::tools::check_codes_across_files(twice).size() == source.skills.size(),
               "codes across files miscounted");
}

// Page order, line contents and encoded size must hold even for a refused text. The length of a
// page, its first line and the declared page count are binding only once the source is accepted.
void check_help(std::string_view text, std::size_t lines) {
  const HelpSource source = vocato::tools::parse_help_source(text, "fuzz.txt");
  check_diagnostics(source.errors, lines);
  for (std::size_t p = 0; p < source.pages.size(); ++p) {
    const HelpPage& page = source.pages[p];
    // Pages count from 1 without gaps, so the page at index 0 must be number 1.
    fuzz_require(page.number == static_cast<int>(p + 1), "pages out of order");
    fuzz_require(page.lines.size() == page.line_numbers.size(), "lines without line numbers");
    fuzz_require(page.lines.empty() || !page.lines.back().empty(), "a trailing blank line kept");
    for (const std::string& line : page.lines) {
      fuzz_require(line.size() <= kHelpLineLength && printable(line),
                   "a line that cannot be shown");
      fuzz_require(line.empty() || line.back() != ' ', "trailing blanks kept");
    }
    for (const int number : page.line_numbers) {
      // Text lines come after the line that opens their page, hence strictly greater than
      // page.line.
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
  // Each page takes the full kHelpLinesPerPage records, however many lines it has. This also
  // covers refused sources, where a page may hold more lines than fit.
  fuzz_require(vocato::tools::encode_help_records(source.pages).size() ==
                   source.pages.size() * kHelpLinesPerPage * kHelpRecordSize,
               "help record bytes");
}

// Compares a parsed form with what the reader returns for its section. The counts of lines and
// fields are compared before their contents, so that the lookups by index stay in range.
void check_form(const Form& form, const ScreenDefinitions& defs) {
  const auto rows = vocato::tools::shown_rows(form);
  const auto lines = defs.screen_lines(form.section);
  fuzz_require(lines.size() == rows.size(), "screen lines lost or made up");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    fuzz_require(lines[i].row == rows[i]->row && lines[i].text == rows[i]->text &&
                lines[i].attributes == rows[i]->attributes,
            "a screen line read back differently");
    fuzz_require(lines[i].row >= 1 && lines[i].row <= vocato::tools::kFormRows, "a row off the form");
  }
  const auto fields = defs.field_list(form.section);
  fuzz_require(fields.size() == static_cast<int>(form.fields.size()), "fields lost or made up");
  fuzz_require(fields.page_count() == form.pages, "page count");
  // First and last byte a data field may occupy, both inclusive; a form stored in the header has a
  // different area from the others.
  const int area_first = form.stored_in_header ? 55 : 15;
  const int area_last = form.stored_in_header ? 199 : 128;
  // The stored data fields seen since the last key. A key begins a new group, so fields of
  // different groups may use the same bytes.
  std::vector<const FormField*> group;
  for (const FormField& field : form.fields) {
    const FieldDescriptor& read = fields.field(field.number);
    fuzz_require(read.is_key() == field.key, "a key field read back as data, or data as a key");
    if (field.key) {
      fuzz_require(read.record_type() == field.record_type && read.part_number() == field.part_number,
              "a key read back differently");
      group.clear();
      continue;
    }
    fuzz_require(read.width() == field.width && read.row() == field.row &&
                read.column() == field.column && read.type() == field.type &&
                read.start_position() == field.first_byte,
            "a data field read back differently");
    // Row 1 is not open to fields. Columns count from 1, so a field at column 10 with width 5 ends
    // at 10 + 5 - 1 = 14.
    fuzz_require(field.row >= 2 && field.row <= vocato::tools::kFormRows && field.column >= 1 &&
                field.column + field.width - 1 <= vocato::tools::kFormColumns,
            "a field off the form accepted");
    // A first byte of 0 means the field has no place in the record, so neither the area nor the
    // overlap check applies.
    if (field.first_byte == 0) continue;
    fuzz_require(field.first_byte >= area_first && field.last_byte <= area_last,
            "a field stored outside its record accepted");
    // Both ends are inclusive: 15-20 and 21-22 pass, 15-20 and 20-22 do not. Comparing each field
    // with the earlier ones covers every pair in the group.
    for (const FormField* other : group) {
      fuzz_require(field.last_byte < other->first_byte || other->last_byte < field.first_byte,
              "a field stored over another accepted");
    }
    group.push_back(&field);
  }
}

void check_forms(std::string_view text, std::size_t lines) {
  const FormSource source = vocato::tools::parse_form_source(text, "fuzz.txt");
  check_diagnostics(source.errors, lines);
  // Only an accepted source is encoded; for a refused one the reports are all there is to check.
  if (!source.ok()) return;
  const std::string bytes = vocato::tools::encode_form_records(source);
  fuzz_require(bytes.size() % ScreenRecord::size == 0, "a torn screen record");
  const ScreenDefinitions defs = vocato::tools::read_screen_records(bytes);
  for (const Form& form : source.forms) check_form(form, defs);
  for (const auto& menu : source.menus) {
    fuzz_require(defs.menu_items(menu.section) == menu.items, "menu items read back differently");
  }
}

// Forms for the sample values: one group of three fields, then two groups.
const FormSource& sample_forms() {
  // Parsed once, on the first call, and then shared by all inputs. The static also keeps the
  // returned reference valid.
  static const FormSource forms = vocato::tools::parse_form_source(
      "@form 1 A\n@pages 1\n@screen\n  | A\n  | [name__] [m_/y_] [k]\n\n@fields\n"
      " 1 key 50 1\n 2 name A M 15-20\n 3 m M - 21-22\n 4 y Y - -\n 5 k 3 - 23\n"
      "@form 2 B\n@pages 2\n@screen\n  | B\n  | [s___________________]\n  | "
      "[s___________________]\n\n@fields repeat 2\n 1 key 52 1\n 2 s S - 15-16\n",
      "forms.txt");
  return forms;
}

void check_sample(std::string_view text, std::size_t lines) {
  // This text is fixed, so a failure here points to the form parser or the text above, not to the
  // fuzz input.
  fuzz_require(sample_forms().ok(), "the fuzz target's own forms are refused");
  const vocato::tools::SampleSource sample =
      vocato::tools::parse_sample_source(text, "fuzz.txt", sample_forms());
  check_diagnostics(sample.errors, lines);
  if (!sample.ok()) return;
  // The sample is encoded and read back, so the checks below look at the pages as the reader
  // delivers them.
  const ScreenDefinitions help = vocato::tools::read_screen_records(
      vocato::tools::encode_help_screen_records(sample, sample_forms()));
  for (const auto& page : sample.pages) {
    const auto shown = help.help_page(page.number);
    fuzz_require(!shown.empty() && shown.front().row == 1, "a page without its title row");
    // kNameColumn counts from 1 and substr from 0, hence the - 1.
    fuzz_require(shown.front().text.substr(vocato::tools::kNameColumn - 1, sample.name.size()) ==
                sample.name,
            "the sample's name is not on the page");
    // Starts at 1 to compare each line with the one before. The order is strict: rows 1, 3, 3 fail
    // because two lines would share a row.
    for (std::size_t i = 1; i < shown.size(); ++i) {
      fuzz_require(shown[i - 1].row < shown[i].row, "help lines out of row order");
    }
  }
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The length is passed along because the input has no terminator and may contain zero bytes.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Counted with the tools' own split_lines, this is the upper bound for every line number checked
  // below.
  const std::size_t lines = vocato::tools::split_lines(text).size();
  // Each input goes through all four parsers, with no byte set aside to choose one, so a plain
  // source text can serve as an input unchanged.
  check_skills(text, lines);
  check_help(text, lines);
  check_forms(text, lines);
  check_sample(text, lines);
  return 0;
}
