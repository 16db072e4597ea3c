// The readable source of the data-entry forms (each form drawn as it looks
// on the screen, with a table of its fields) and the screen-definition
// records compiled from it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "records/screen_definitions.h"
#include "records/screen_record.h"
#include "source_io.h"

namespace vocato::tools {

// The screen rows a form may use; rows 22 to 25 hold the page menu, the
// messages and the prompts, and row 1 from column 44 the person's name.
inline constexpr int kFormRows = 21;
inline constexpr int kFormColumns = records::ScreenRecord::text_width;
inline constexpr int kNameColumn = 44;
inline constexpr int kNameWidth = 31;

// One field of a form's field list, as the compiled descriptor holds it.
struct FormField {
  int number = 0;  // place in the field list, from 1, key fields included
  int repetition = 1;
  int line = 0;  // source line of its row in the field table
  bool key = false;
  // Key fields.
  int record_type = 0;
  int part_number = 0;
  // Data fields.
  std::string tag;
  char type = ' ';
  char importance = ' ';  // 'M' or ' '
  int row = 0;
  int column = 0;
  int width = 0;
  int first_byte = 0;  // 1-based place in the stored record; 0 when not stored
  int last_byte = 0;
  int drawing_line = 0;  // source line of the row the field is drawn on
};

// One row of a form's drawing: the text the screen shows, fields left blank.
struct FormRow {
  int row = 0;
  std::string attributes;  // two letters
  std::string text;        // kFormColumns characters
  int line = 0;
};

struct Form {
  int section = 0;
  std::string title;
  int line = 0;
  bool stored_in_header = false;  // the demographics page fills the header record
  int pages = 0;
  int repeat = 1;
  std::vector<FormRow> rows;  // every row drawn, from row 1
  std::vector<FormField> fields;
};

// A section whose screen lines are the items of a menu.
struct FormMenu {
  int section = 0;
  std::string title;
  int line = 0;
  std::vector<std::string> items;
};

struct FormSource {
  std::string file;
  std::vector<Form> forms;
  std::vector<FormMenu> menus;
  std::vector<Diagnostic> errors;

  bool ok() const { return errors.empty(); }
  const Form* form(int section) const;
};

// Parses the forms source; file names the source in reports. The format is
// described in data/README.md.
FormSource parse_form_source(std::string_view text, std::string file);

// Reads and parses a forms source; a missing file is reported as an error.
FormSource load_form_source(const std::filesystem::path& path);

// The rows a form's page shows as screen lines: every row with text or a
// field, and row 1, which carries the person's name.
std::vector<const FormRow*> shown_rows(const Form& form);

// The screen records of compiled bytes, as the programs read them.
records::ScreenDefinitions read_screen_records(std::string_view bytes);

// Appends the 86 bytes of `record`.
void append_record(std::string& bytes, const records::ScreenRecord& record);

// The screen-definition file: for each section in ascending order its
// screen lines (group A) and, for a form, its field list (group B).
std::string encode_form_records(const FormSource& source);

}  // namespace vocato::tools
