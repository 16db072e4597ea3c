// A screen-definition or help screen file may hold anything: a torn copy,
// another file under its name, garbage. Its bytes, cut into 86-byte
// records, must give sections, field lists, menu items and help pages that
// stay inside the records read, never a crash.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "records/field_descriptor.h"
#include "records/screen_definitions.h"
#include "records/screen_record.h"

namespace {

namespace records = vocato::records;
using records::ScreenDefinitions;
using records::ScreenRecord;

// Aborts instead of using assert, so a broken rule stops the run in builds with NDEBUG too, and
// the fuzzer keeps the input that caused it.
void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "screen_definitions_fuzz: %s\n", what);
  std::abort();
}

// Compares the lines with consecutive records, where `first` is the number of the record behind
// lines[0]. With no lines nothing is compared, so `first` may then lie past the end.
void check_lines(const std::vector<records::ScreenLine>& lines, long first,
                 const ScreenDefinitions& defs) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ScreenRecord& record = defs.record(first + static_cast<long>(i));
    require(lines[i].text.size() == static_cast<std::size_t>(ScreenRecord::text_width),
            "a line that is not 77 characters");
    require(lines[i].text == record.line_text(), "a line that is not its record's text");
    // The row is stored in two characters, hence the limit of 99.
    require(lines[i].row == record.row() && lines[i].row >= 0 && lines[i].row <= 99,
            "a row that is not its record's");
  }
}

// Holds for any section number: outside 1 to 30 the groups are all zero, so the header checks are
// skipped and the lines, fields and items must be empty.
void check_section(const ScreenDefinitions& defs, int section) {
  const records::SectionGroups groups = defs.groups(section);
  const long n = defs.record_count();
  for (const auto& [header, count, letter] : {std::tuple{groups.a_header, groups.a_count, 'A'},
                                              std::tuple{groups.b_header, groups.b_count, 'B'}}) {
    require(header >= 0 && header <= n, "a header outside the file");
    // Together with the check above, this keeps the last record of the group inside the file:
    // header 8 of 10 records allows a count of at most 2.
    require(count >= 0 && count <= n - header, "a group past the end of the file");
    require(header > 0 || count == 0, "a count without a header");
    if (header > 0) {
      // Looks at the record itself again, so a header number that is off by one or filed under the
      // wrong letter or section shows up here.
      require(defs.record(header).header_group() == letter, "a header that is not one");
      require(defs.record(header).number() == section, "a header of another section");
    }
  }

  const auto lines = defs.screen_lines(section);
  require(lines.size() == static_cast<std::size_t>(groups.a_count), "screen lines miscounted");
  // The lines start one record after the header.
  check_lines(lines, groups.a_header + 1, defs);

  const records::FieldList fields = defs.field_list(section);
  require(fields.size() <= records::FieldList::max_fields, "more than fifty fields");
  // A record's 77 characters hold seven descriptors of 11 characters each, so a group of 2 records
  // can give at most 14 fields.
  require(fields.size() <= groups.b_count * 7, "more fields than the records hold");
  for (const records::FieldDescriptor& field : fields.fields()) {
    require(!field.is_end_marker(), "the end marker kept as a field");
    require(field.width() >= 0 && field.width() <= 99 && field.start_position() >= 0 &&
                field.start_position() <= 999,
            "a number that eleven characters cannot hold");
  }
  require(fields.page_count() >= 0 && fields.page_count() <= 99, "page count");

  const auto items = defs.menu_items(section);
  // Trimming may empty an item but must not remove it, or the items would no longer match the
  // screen lines.
  require(items.size() == lines.size(), "menu items miscounted");
  for (const std::string& item : items) {
    require(item.size() <= static_cast<std::size_t>(ScreenRecord::text_width), "item length");
    // The empty test comes first because back() on an empty string is undefined.
    require(item.empty() || (item.back() != ' ' && item.back() != '\0'), "item not trimmed");
  }
}

void check_help_page(const ScreenDefinitions& defs, int page) {
  const auto lines = defs.help_page(page);
  long head = 0;
  // Finds the head by its own search, stopping at the first match as help_page does, so that the
  // two results can be compared.
  for (long number = 1; number <= defs.record_count() && head == 0; ++number) {
    if (defs.record(number).number() == page) head = number;
  }
  require(head > 0 || lines.empty(), "lines of a page the file does not hold");
  if (head == 0) return;
  // The head's count is cut at the end of the file: a head at record 4 of 6 that claims 9 lines
  // must give 2.
  require(static_cast<long>(lines.size()) ==
              std::min<long>(defs.record(head).count(), defs.record_count() - head),
          "help page lines miscounted");
  check_lines(lines, head + 1, defs);
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ScreenDefinitions defs = ScreenDefinitions::from_bytes(std::span(data, size));
  // The expected count is worked out from the input size alone: a partial record at the end does
  // not count, and neither does anything past max_records.
  require(defs.record_count() == std::min<long>(static_cast<long>(size / ScreenRecord::size),
                                                ScreenDefinitions::max_records),
          "records miscounted");
  require(defs.empty() == (defs.record_count() == 0), "empty");
  // Runs from -1 to 31, one step beyond slot 0 and one beyond the highest section, so both bounds
  // tests in groups() are exercised.
  for (int section = -1; section <= records::section::max + 1; ++section) {
    check_section(defs, section);
  }
  // Page numbers have no range check of their own, so a number that no record carries simply has
  // to give no lines.
  for (const int page : {0, 1, 2, 7, 17, 18, 99}) check_help_page(defs, page);
  return 0;
}
