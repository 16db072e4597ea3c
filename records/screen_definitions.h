#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/record_file.h"
#include "records/field_descriptor.h"
#include "records/screen_record.h"
#include "records/sections.h"

namespace vocato::records {

// The colours a screen line is drawn in, chosen by its attribute letters:
// "I" light bar; "H" and "U" together data; "H" emphasis; "U" field;
// anything else normal.
enum class LineRole { normal, bar, data, emphasis, field };
LineRole line_role(std::string_view attributes);

// One screen line of a form, or one line of a help page.
struct ScreenLine {
  int row = 0;  // as stored; a damaged file may give a row off the screen
  std::string attributes;
  std::string text;  // always 77 characters
  LineRole role = LineRole::normal;
};

// Where a section's two groups stand: the record numbers of their headers
// (from 1; 0 when the file has none) and how many records follow each, cut
// at the end of the file.
struct SectionGroups {
  long a_header = 0;
  int a_count = 0;
  long b_header = 0;
  int b_count = 0;
  friend bool operator==(const SectionGroups&, const SectionGroups&) = default;
};

// The screen-definition file (CVFORMS.SCN), or the help screen file
// (HELP.SCN), read once. Sections and help pages are found by the record
// numbers kept at reading; nothing here can reach past the records read, so
// a damaged or short file only gives empty pages, empty field lists and
// missing help pages.
class ScreenDefinitions {
 public:
  // Reading stops here; no definition file comes near it.
  static constexpr long max_records = 32767;

  ScreenDefinitions() = default;
  explicit ScreenDefinitions(std::vector<ScreenRecord> records);
  // Reads every whole record of `file` (a torn last record is left out).
  static ScreenDefinitions read(const platform::RecordFile& file);
  // The same from the bytes of a whole file.
  static ScreenDefinitions from_bytes(std::span<const std::uint8_t> bytes);

  // True for a file without a single whole record.
  bool empty() const { return records_.empty(); }
  long record_count() const { return static_cast<long>(records_.size()); }
  // Record `number` (from 1); a number outside the file gives a blank record.
  const ScreenRecord& record(long number) const;

  // Sections 1 to 30; for another number, or a section without headers,
  // both groups are empty. A section with two headers of one group keeps
  // the later one.
  SectionGroups groups(int section) const;
  // The section's screen lines, in file order.
  std::vector<ScreenLine> screen_lines(int section) const;
  // The section's field list.
  FieldList field_list(int section) const;
  // The section's screen lines as menu items: trailing spaces and NUL bytes
  // removed (sections 18, 20 and 21).
  std::vector<std::string> menu_items(int section) const;

  // Help screen file: the lines of page `page`. Its head is the first
  // record carrying the page number; its count says how many lines follow.
  // A page the file does not hold has no lines.
  std::vector<ScreenLine> help_page(int page) const;

 private:
  std::span<const ScreenRecord> group_records(long header, int count) const;

  std::vector<ScreenRecord> records_;
  std::array<SectionGroups, section::max + 1> sections_{};
};

}  // namespace vocato::records
