#pragma once

#include <string>
#include <string_view>

#include "records/byte_field.h"
#include "records/record_bytes.h"

namespace vocato::records {

// The help-text files of the program disk.
inline constexpr std::string_view main_menu_help_file_name = "HELP.DOC";
inline constexpr std::string_view data_entry_help_file_name = "ADDHELP.DOC";
inline constexpr std::string_view resume_help_file_name = "RESHELP.DOC";

// The pages of RESHELP.DOC that belong to no résumé format (each format
// names its own page in the formats table).
namespace resume_help_page {
inline constexpr int quit = 4;            // the format screen's Quit
inline constexpr int section_screen = 5;  // the choice and order of sections
inline constexpr int resume_pages = 6;    // the résumé shown page by page
}  // namespace resume_help_page

// One record of a help-text file: 75 characters of text and three bytes
// that nothing reads. The records are read in pages of 20.
class HelpTextRecord : public RecordBytes<78> {
 public:
  static constexpr Field text_field = bytes_at(1, 75);
  static constexpr int text_width = 75;
  static constexpr int lines_per_page = 20;

  HelpTextRecord() : RecordBytes(' ') {}
  // `line` cut or padded with spaces to the text's width.
  explicit HelpTextRecord(std::string_view line) : HelpTextRecord() { set_line_text(line); }

  std::string line_text() const { return text(text_field); }
  void set_line_text(std::string_view line) { set_text(text_field, line); }
};

static_assert(sizeof(HelpTextRecord) == 78);

}  // namespace vocato::records
