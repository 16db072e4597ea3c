#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "records/byte_field.h"
#include "records/record_bytes.h"

namespace vocato::records {

// Both files live on the program disk and are opened without a drive.
inline constexpr std::string_view screen_definition_file_name = "CVFORMS.SCN";
inline constexpr std::string_view help_screen_file_name = "HELP.SCN";

// One 86-byte record of the screen-definition file, and of the help screen
// file, which shares the layout. A header record opens a group of records:
// bytes 3-4 are " A" (screen lines) or " B" (field list) and bytes 5-6 count
// the records that follow. A text record holds a screen row, two attribute
// letters and 77 characters: a screen line, or seven field descriptors. In
// the help screen file the first record of a page is its head, whose bytes
// 5-6 count the page's lines. Numbers are decimal text.
class ScreenRecord : public RecordBytes<86> {
 public:
  static constexpr Field number_field = bytes_at(1, 2);  // section, or help page
  static constexpr Field row_field = bytes_at(3, 4);     // screen row, or " A" / " B"
  static constexpr Field count_field = bytes_at(5, 6);   // header: records that follow
  static constexpr Field attributes_field = bytes_at(5, 6);
  static constexpr Field text_field = bytes_at(7, 83);
  static constexpr int text_width = 77;

  ScreenRecord() : RecordBytes(' ') {}
  // A header opening group 'A' or 'B' of `section` with `count` records.
  static ScreenRecord header(int section, char group, int count);
  static ScreenRecord text_line(int number, int row, std::string_view attributes,
                                std::string_view text);

  // Bytes 1-2 read as a number (the section, or the help page).
  int number() const;
  // 'A' or 'B' when this is a group header, else nullopt.
  std::optional<char> header_group() const;
  int row() const;
  int count() const;
  std::string attributes() const { return text(attributes_field); }
  std::string line_text() const { return text(text_field); }
};

using HelpScreenRecord = ScreenRecord;

static_assert(sizeof(ScreenRecord) == 86);

}  // namespace vocato::records
