/*
 * Turns the text of the forms source into forms and menus, and turns those into the records of a
 * screen-definition file. Parsing feeds the text line by line to a FormParser, which gathers one
 * section's drawing and field table at a time. When the next section or the end of the text closes
 * a form, the parser compares drawing, table and storage bytes and lays the fields out group by
 * group. Mistakes are collected in the errors of the result while parsing goes on, so one run can
 * report many, and a refused form is still in the result. The encoder does not look at those
 * errors, and it relies on the order by section that the parser leaves.
 */
#include "form_source.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>

#include "records/field_descriptor.h"
#include "records/header_extension.h"
#include "records/header_record.h"
#include "records/history_record.h"
#include "records/record_key.h"
#include "records/record_types.h"
#include "records/screen_definitions.h"

namespace vocato::tools {

namespace {

using records::FieldDescriptor;
using records::FieldList;
using records::ScreenRecord;

// Where a form's fields may be stored.
struct StorageArea {
  // Both ends are inclusive and counted from 1, the way the field table writes its bytes. The text
  // closes the message when a field lies outside the area.
  int first = 0;
  int last = 0;
  const char* what = "";
};
// The key takes the first bytes of the record, so fields begin one byte after it: with a key of 14
// bytes the first is 15.
constexpr StorageArea kHistoryArea{static_cast<int>(records::RecordKey::size) + 1,
                                   static_cast<int>(records::HistoryRecord::size),
                                   "a history record keeps its fields in bytes 15 to 128 (1-14 "
                                   "are the key)"};
// The demographics lie in the header record or in its extension, the .DMO's
// second record, counted on through the file.
constexpr const char* kHeaderAreasText =
    "the demographics are kept in bytes 55 to 199 of the header record or in bytes 513 to 1024, "
    "its extension";
// Position plus width minus 1 gives the last byte, since both ends are inclusive. The two areas
// stay separate entries because a field must lie wholly in one of them; a single range from 55 to
// 1024 would let a field into the bytes between them.
constexpr StorageArea kHeaderAreas[] = {
    {records::HeaderRecord::demographics_field.position,
     records::HeaderRecord::demographics_field.position +
         records::HeaderRecord::demographics_field.width - 1,
     kHeaderAreasText},
    {records::HeaderExtension::file_area.position,
     records::HeaderExtension::file_area.position + records::HeaderExtension::file_area.width - 1,
     kHeaderAreasText}};

// Bounds the page count and the part numbers. A larger value is refused while parsing, before it
// could reach the encoded field list.
constexpr int kMaxNumber = 99;       // two decimal characters
constexpr int kLastStartByte = 999;  // three decimal characters

// A plain range test, so the answer does not depend on the locale and a capital letter does not
// start a tag.
bool is_tag_start(char c) {
  return c >= 'a' && c <= 'z';
}
bool is_tag_char(char c) {
  return is_tag_start(c) || (c >= '0' && c <= '9');
}
// Separators between two fields in one pair of brackets; "|" shows blank.
bool is_separator(char c) {
  return c == '|' || c == '/' || c == '-';
}

// Tags name the fields in the programs' code too, so none may be a word of C++.
bool is_cpp_keyword(std::string_view tag) {
  static constexpr std::string_view keywords[] = {
      "alignas",  "alignof",  "and",       "asm",       "auto",      "bitand",    "bitor",
      "bool",     "break",    "case",      "catch",     "char",      "class",     "compl",
      "concept",  "const",    "consteval", "constexpr", "constinit", "continue",  "decltype",
      "default",  "delete",   "do",        "double",    "else",      "enum",      "explicit",
      "export",   "extern",   "false",     "float",     "for",       "friend",    "goto",
      "if",       "inline",   "int",       "long",      "mutable",   "namespace", "new",
      "noexcept", "not",      "nullptr",   "operator",  "or",        "private",   "protected",
      "public",   "register", "requires",  "return",    "short",     "signed",    "sizeof",
      "static",   "struct",   "switch",    "template",  "this",      "throw",     "true",
      "try",      "typedef",  "typeid",    "typename",  "union",     "unsigned",  "using",
      "virtual",  "void",     "volatile",  "while",     "xor"};
  return std::find(std::begin(keywords), std::end(keywords), tag) != std::end(keywords);
}

// The words are views into the caller's text and last no longer than it does. Blank text gives an
// empty list, so callers test the size before they index.
std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  for (text = trim(text); !text.empty(); text = after_first_word(text)) {
    words.push_back(first_word(text));
  }
  return words;
}

// A field's place in the drawing.
struct Placement {
  // Row and column count from 1, and the column is that of the field's first character, after the
  // bracket or separator. In a row drawn as "  [yy]" the bracket is at column 3, so the field is
  // at column 4 with width 2. The line is the source line, kept for messages.
  int row = 0;
  int column = 0;
  int width = 0;
  int line = 0;
};

// One row of the field table as written, for one group.
struct TableEntry {
  // An entry is kept even when its row was refused. An empty tag marks a key or a data row too
  // short to read, and the later checks pass over such data rows. A first byte of 0 means that the
  // field is stored nowhere.
  int line = 0;
  bool key = false;
  int record_type = 0;
  std::vector<int> parts;
  std::string tag;
  char type = ' ';
  char importance = ' ';
  int first_byte = 0;
  int last_byte = 0;
};

// Reads one source text. The mode says what an ordinary line means, and the open form or menu
// collects what is read until finish() closes it. An instance serves for one run, because run()
// moves the result out at its end.
class FormParser {
 public:
  explicit FormParser(std::string file) { source_.file = std::move(file); }

  // The order of the tests matters. '#' and '@' in the first column are looked at before the mode,
  // so a drawing row cannot have either as its first attribute letter. Within a drawing just a
  // truly empty line ends it; a line of blanks goes to drawing_line and is refused there for want
  // of its '|'.
  FormSource run(std::string_view text) {
    for (std::string_view raw : split_lines(text)) {
      ++line_;
      if (!raw.empty() && raw.front() == '#') continue;
      if (!raw.empty() && raw.front() == '@') {
        directive(raw.substr(1));
      } else if (mode_ == Mode::screen && !raw.empty()) {
        drawing_line(raw);
      } else if (trim(raw).empty()) {
        // An empty line ends a drawing; a blank row is written "  |".
        if (mode_ == Mode::screen) mode_ = Mode::form;
      } else if (mode_ == Mode::fields) {
        table_line(raw);
      } else if (mode_ == Mode::menu) {
        menu_item(raw);
      } else if (mode_ == Mode::form) {
        refuse(line_,
               "text outside the drawing and the field table; an empty line ends the "
               "drawing, so write a blank row as '  |'");
      } else {
        refuse(line_, "text outside a form or menu; start one with @form or @menu");
      }
    }
    // No directive follows the last section, so it has to be closed here or it would be missing
    // from the result.
    finish();
    // encode_form_records merges the two lists by section and needs both in ascending order,
    // whatever order the source gives them in.
    std::sort(source_.forms.begin(), source_.forms.end(),
              [](const Form& a, const Form& b) { return a.section < b.section; });
    std::sort(source_.menus.begin(), source_.menus.end(),
              [](const FormMenu& a, const FormMenu& b) { return a.section < b.section; });
    return std::move(source_);
  }

 private:
  // In mode form a form is open but neither its drawing nor its table is being read. In mode none
  // no section is open, and ordinary text is refused.
  enum class Mode { none, form, screen, fields, menu };

  // Just records the message; it does not stop the parsing. Each caller decides whether to return
  // or to go on with what it has.
  void refuse(int line, std::string message) {
    source_.errors.push_back({source_.file, line, std::move(message)});
  }

  // A new @form or @menu closes the section before it, so no closing directive exists. The other
  // directives act on the open form.
  void directive(std::string_view body) {
    const std::string_view word = first_word(body);
    const std::string_view rest = after_first_word(body);
    if (word == "form" || word == "menu") {
      finish();
      start_section(word == "form", rest);
      return;
    }
    // While a menu is open there is no form, so the form directives are refused there too. This
    // test also protects the handlers below, which use form_ without checking it.
    if (!form_) {
      refuse(line_, word == "stored" || word == "pages" || word == "screen" || word == "fields"
                        ? concat("@", word, " belongs inside a form; start one with @form")
                        : concat("unknown directive '@", word,
                                 "'; use @form, @stored, @pages, @screen, @fields or @menu"));
      return;
    }
    if (word == "stored") {
      stored(rest);
    } else if (word == "pages") {
      pages(rest);
    } else if (word == "screen") {
      screen(rest);
    } else if (word == "fields") {
      fields(rest);
    } else {
      refuse(line_, concat("unknown directive '@", word,
                           "'; use @form, @stored, @pages, @screen, @fields or @menu"));
    }
  }

  // The mode is set and the section opened before the number is checked. If a bad heading returned
  // first, each line of its body would be reported as text outside a form or menu.
  void start_section(bool is_form, std::string_view rest) {
    const auto section = parse_count(first_word(rest));
    const std::string title(after_first_word(rest));
    mode_ = is_form ? Mode::form : Mode::menu;
    if (is_form) {
      form_ = Form{};
      form_->line = line_;
      form_->title = title;
    } else {
      menu_ = FormMenu{};
      menu_->line = line_;
      menu_->title = title;
    }
    if (!section || *section > records::section::max) {
      refuse(line_, concat("malformed line: expected '@", is_form ? "form" : "menu",
                           " N Title' with N a section from 1 to ", records::section::max));
      return;
    }
    // Forms and menus share one set of section numbers, so a form and a menu with the same number
    // are refused as well. try_emplace keeps the first entry, so a third use is also reported
    // against the first line.
    const auto [it, fresh] = section_lines_.try_emplace(*section, line_);
    if (!fresh)
      refuse(line_, concat("section ", *section, " is already given on line ", it->second));
    if (is_form) {
      form_->section = *section;
    } else {
      menu_->section = *section;
    }
  }

  void stored(std::string_view rest) {
    if (rest == "header") {
      form_->stored_in_header = true;
    } else if (rest != "history") {
      refuse(line_, "malformed line: expected '@stored header' or '@stored history'");
    }
  }

  void pages(std::string_view rest) {
    const auto count = parse_count(rest);
    if (!count || *count > kMaxNumber) {
      refuse(line_, concat("malformed line: expected '@pages N' with N from 1 to ", kMaxNumber));
      return;
    }
    form_->pages = *count;
  }

  void screen(std::string_view rest) {
    if (!rest.empty()) refuse(line_, "@screen takes nothing after it");
    // Source lines count from 1, so 0 can stand for "not drawn yet". The same holds for
    // fields_line_.
    if (screen_line_ != 0) {
      refuse(line_, concat("the form is already drawn from line ", screen_line_));
      return;
    }
    screen_line_ = line_;
    mode_ = Mode::screen;
  }

  void fields(std::string_view rest) {
    const auto words = words_of(rest);
    if (fields_line_ != 0) {
      refuse(line_, concat("the field table already starts on line ", fields_line_));
      return;
    }
    // The mode changes before the repeat count is checked, so that with a malformed count the rows
    // below are still read as table rows and get their own checks.
    fields_line_ = line_;
    mode_ = Mode::fields;
    if (words.empty()) return;
    const auto count =
        words.size() == 2 && words[0] == "repeat" ? parse_count(words[1]) : std::nullopt;
    // Each group has at least one field, so a repeat count above the field limit could not fit in
    // a field list.
    if (!count || *count > FieldList::max_fields) {
      refuse(line_, "malformed line: expected '@fields' or '@fields repeat N'");
      return;
    }
    form_->repeat = *count;
  }

  // Reads one row in a single pass, splitting it into the text to print and the fields to fill.
  // Each character of the body adds exactly one character to the text, with tags, fill and
  // brackets turned to blanks, so the columns of both stay equal. "[mm/yy]" at the start of a row
  // gives the text "   /   ", with mm at column 2 and yy at column 5, each 2 wide.
  void drawing_line(std::string_view raw) {
    const int row = static_cast<int>(form_->rows.size()) + 1;
    // A blank row is stored before the line is checked. A refused line therefore still takes its
    // place, and the rows below it keep their right numbers.
    form_->rows.push_back({row, "  ", std::string(kFormColumns, ' '), line_});
    if (row > kFormRows) {
      // Just the first row too many is reported; the ones after it are passed over without a
      // message.
      if (row == kFormRows + 1) {
        refuse(line_, concat("row ", row, " is the page menu's; a form is drawn on rows 1 to ",
                             kFormRows, " (rows 22 to 25 hold the menu, messages and prompts)"));
      }
      return;
    }
    if (raw.size() < 3 || raw[2] != '|') {
      refuse(line_,
             "a drawing line starts with two attribute letters and '|' (write '  |' for a "
             "plain row)");
      return;
    }
    if (const std::size_t bad = first_unprintable(raw); bad != std::string_view::npos) {
      refuse(line_, concat("character ", bad + 1, " is not printable ASCII"));
      return;
    }
    FormRow& out = form_->rows.back();
    out.attributes = std::string(raw.substr(0, 2));
    const std::string_view body = trim_right(raw.substr(3));
    std::string text;
    std::vector<std::pair<std::string, Placement>> drawn;
    bool inside = false;
    for (std::size_t i = 0; i < body.size(); ++i) {
      const char c = body[i];
      const int column = static_cast<int>(i) + 1;
      if (!inside) {
        if (c == ']') {
          refuse(line_, concat("']' at column ", column, " closes no field"));
          return;
        }
        if (c == '[') {
          inside = true;
          drawn.push_back({"", Placement{row, column + 1, 0, line_}});
          text += ' ';
        } else {
          text += c;
        }
        continue;
      }
      // Inside brackets the last entry is the field being read. There is one, because the opening
      // bracket or a separator has just added it.
      auto& [tag, place] = drawn.back();
      if (c == ']' || is_separator(c)) {
        if (tag.empty()) {
          refuse(line_, concat("the field at column ", place.column,
                               " has no name; write its tag first, as in [name____]"));
          return;
        }
        text += c == '/' || c == '-' ? c : ' ';
        if (c == ']') {
          inside = false;
        } else {
          // This may move the vector's contents, which leaves tag and place referring to nothing.
          // Neither may be used after it in this pass of the loop.
          drawn.push_back({"", Placement{row, column + 1, 0, line_}});
        }
      } else if (c == '_' && !tag.empty()) {
        ++place.width;
        text += ' ';
      } else if (is_tag_char(c) && place.width == static_cast<int>(tag.size()) &&
                 (!tag.empty() || is_tag_start(c))) {
        // Width and tag length are equal until the first '_' and differ from then on, so a letter
        // after the fill is refused: in "[a_b]" the width is 2 and the tag length 1 when b is
        // reached.
        tag += c;
        ++place.width;
        text += ' ';
      } else {
        refuse(line_, concat("character ", in_quotes(std::string(1, c)), " at column ", column,
                             " cannot stand in a field: a field is a tag (a small letter, then "
                             "small letters or digits) filled out with '_'"));
        return;
      }
    }
    if (inside) {
      refuse(line_, concat("the '[' before column ", drawn.back().second.column, " is not closed"));
      return;
    }
    // Fields are checked on their own below; here only the text counts.
    if (const std::size_t end = trim_right(text).size();
        end > static_cast<std::size_t>(kFormColumns)) {
      refuse(line_, concat("the row reaches column ", end, "; a screen line has ", kFormColumns,
                           " columns"));
      return;
    }
    // The length is tested first because substr throws when it starts beyond the end of the text.
    // Tags are blanks in this text, so a field drawn in these columns is caught by the row 1 test
    // below instead.
    if (row == 1 && text.size() >= static_cast<std::size_t>(kNameColumn) &&
        trim(std::string_view(text).substr(kNameColumn - 1, kNameWidth)) != "") {
      refuse(line_, concat("columns ", kNameColumn, " to ", kNameColumn + kNameWidth - 1,
                           " of row 1 show the person's name; leave them blank"));
      return;
    }
    for (const auto& [tag, place] : drawn) {
      const int end = place.column + place.width - 1;
      if (row == 1) {
        refuse(line_, concat("field '", tag,
                             "' is on row 1, the title row; fields go on rows 2 to ", kFormRows));
      } else if (end > kFormColumns) {
        refuse(line_, concat("field '", tag, "' ends at column ", end,
                             ", off the screen line (columns 1 to ", kFormColumns, ")"));
      } else {
        // Places are kept in drawing order, top to bottom and left to right, and that order
        // assigns them to groups: lay_out_fields gives the first place to group 1, the second to
        // group 2.
        placements_[tag].push_back(place);
      }
    }
    // Brings the row to the full screen width. Whatever is cut off is blank, since longer text was
    // refused above; the ']' of a field that ends in the last column is such a case.
    text.resize(kFormColumns, ' ');
    out.text = std::move(text);
  }

  // run() passes on lines that are not blank, so there is a first word. The entry is added even if
  // the row is refused, because the next expected number is taken from the size of the table.
  void table_line(std::string_view raw) {
    const auto words = words_of(raw);
    const int expected = static_cast<int>(table_.size()) + 1;
    const auto number = parse_count(words[0]);
    if (!number || *number != expected) {
      // The row still takes this place, so one wrong number is one report.
      refuse(line_, concat("the field number ", in_quotes(words[0]), " should be ", expected,
                           " (fields are numbered from 1 in list order)"));
    }
    TableEntry entry;
    entry.line = line_;
    if (words.size() >= 2 && words[1] == "key") {
      key_entry(words, entry);
    } else {
      data_entry(words, entry);
    }
    table_.push_back(std::move(entry));
  }

  // The parts are one number or a list with commas, read from the front: "1,3,5" gives 1, then 3,
  // then 5. Whether their count suits the groups is checked later, in check_drawn_fields.
  void key_entry(const std::vector<std::string_view>& words, TableEntry& entry) {
    entry.key = true;
    const auto type = words.size() == 4 ? parse_count(words[2]) : std::nullopt;
    if (!type || *type >= records::record_type::deleted) {
      refuse(line_,
             "malformed line: expected 'N key TYPE PART' with TYPE a record type from 1 "
             "to 98 and PART a part number, or one part for each repeated group "
             "(1,3,5)");
      return;
    }
    entry.record_type = *type;
    for (std::string_view rest = words[3]; !rest.empty();) {
      const std::size_t comma = rest.find(',');
      const auto part = parse_count(rest.substr(0, comma));
      if (!part || *part > kMaxNumber) {
        refuse(line_, concat("part number ", in_quotes(rest.substr(0, comma)),
                             " is not a number from 1 to ", kMaxNumber));
        return;
      }
      entry.parts.push_back(*part);
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
  }

  // Words after the fifth are the note and are ignored. The tag is set before the remaining tests,
  // so a row refused for its type or bytes still counts as listed and its drawn field is not
  // reported as missing from the table.
  void data_entry(const std::vector<std::string_view>& words, TableEntry& entry) {
    if (words.size() < 5) {
      refuse(line_, "malformed line: expected 'N TAG TYPE FLAG BYTES [note]' or 'N key TYPE PART'");
      return;
    }
    entry.tag = std::string(words[1]);
    if (is_cpp_keyword(entry.tag)) {
      refuse(line_, concat("field '", entry.tag,
                           "' is named by a word of C++; the programs name fields by their "
                           "tags, so choose another"));
      return;
    }
    // The current entry is not in the table yet, so it cannot match itself.
    for (const TableEntry& other : table_) {
      if (other.tag == entry.tag) {
        refuse(line_, concat("field '", entry.tag, "' is already listed on line ", other.line));
        return;
      }
    }
    // The size test comes first, so that just a single letter is looked up.
    if (words[2].size() != 1 ||
        records::data_field_types.find(words[2][0]) == std::string_view::npos) {
      refuse(line_, concat("unknown field type ", in_quotes(words[2]), "; use one of ",
                           records::data_field_types));
      return;
    }
    entry.type = words[2][0];
    if (words[3] != "M" && words[3] != "-" && words[3] != "+") {
      refuse(line_, concat("flag ", in_quotes(words[3]),
                           " should be M (must not be left blank), - (may be blank) or + (may be "
                           "blank, and goes on with the text of the line above)"));
      return;
    }
    entry.importance = words[3] == "M" ? 'M' : words[3] == "+" ? records::continuation_mark : ' ';
    // Both bytes stay 0, which check_storage and the encoded descriptor take as they stand.
    if (words[4] == "-") return;
    const std::string_view bytes = words[4];
    const std::size_t dash = bytes.find('-');
    const auto first = parse_count(bytes.substr(0, dash));
    // Without a dash the one number is both first and last: "17" means 17-17, while "15-16" gives
    // 15 and 16.
    const auto last = dash == std::string_view::npos ? first : parse_count(bytes.substr(dash + 1));
    if (!first || !last || *last < *first) {
      refuse(line_, concat("bytes ", in_quotes(bytes),
                           " should be FIRST-LAST, one byte's place, or - (not stored)"));
      return;
    }
    entry.first_byte = *first;
    entry.last_byte = *last;
  }

  void menu_item(std::string_view raw) {
    const std::string_view item = trim(raw);
    if (const std::size_t bad = first_unprintable(item); bad != std::string_view::npos) {
      refuse(line_, concat("character ", bad + 1, " is not printable ASCII"));
    } else if (item.size() > static_cast<std::size_t>(kFormColumns)) {
      refuse(line_, concat("the item is ", item.size(), " characters long; at most ", kFormColumns,
                           " fit"));
    } else {
      menu_->items.emplace_back(item);
    }
  }

  // Closes whatever is open and may be called with nothing open, as happens before the first
  // section. The form is finished before the clearing, since its checks read the placements, the
  // table and the two line numbers.
  void finish() {
    if (menu_) {
      if (menu_->items.empty() && menu_->section != 0) refuse(menu_->line, "the menu has no items");
      source_.menus.push_back(std::move(*menu_));
    }
    if (form_) finish_form();
    // Moving the value out leaves the optional filled, so it has to be reset, or the old section
    // would seem to be still open.
    menu_.reset();
    form_.reset();
    placements_.clear();
    table_.clear();
    screen_line_ = 0;
    fields_line_ = 0;
    mode_ = Mode::none;
  }

  void finish_form() {
    const int line = form_->line;
    if (form_->pages == 0) refuse(line, "the form gives no @pages line");
    if (screen_line_ == 0) refuse(line, "the form has no @screen drawing");
    if (fields_line_ == 0) refuse(line, "the form has no @fields table");
    if (table_.empty()) {
      if (fields_line_ != 0) refuse(fields_line_, "the field table is empty");
    } else if (!table_.front().key) {
      refuse(table_.front().line, "the first field must be a key: 'N key TYPE PART'");
    }
    // The first two checks work on the table as written. check_continuations reads the laid-out
    // fields and must therefore come after lay_out_fields.
    check_drawn_fields();
    check_storage();
    lay_out_fields();
    check_continuations();
    source_.forms.push_back(std::move(*form_));
  }

  // Each listed field is drawn once for each group, and every drawn field is listed.
  void check_drawn_fields() {
    // Works in both directions: from the table to the drawing, then from the drawing to the table.
    // With a repeat of 2, a field listed once must be drawn twice.
    const int repeat = form_->repeat;
    for (const TableEntry& entry : table_) {
      if (entry.key) {
        if (!entry.parts.empty() && entry.parts.size() != 1 &&
            static_cast<int>(entry.parts.size()) != repeat) {
          refuse(entry.line, concat("the key gives ", entry.parts.size(), " parts for ", repeat,
                                    " groups; give one part, or one for each group"));
        }
        continue;
      }
      if (entry.tag.empty()) continue;
      const auto drawn = placements_.find(entry.tag);
      const int times = drawn == placements_.end() ? 0 : static_cast<int>(drawn->second.size());
      if (times > 0) {
        for (const Placement& place : drawn->second) {
          // The first place sets the width for the others. It has to be the same throughout,
          // because check_storage measures a field by its first place alone.
          if (place.width != drawn->second.front().width) {
            refuse(place.line, concat("field '", entry.tag, "' is ", place.width, " wide here but ",
                                      drawn->second.front().width, " wide on line ",
                                      drawn->second.front().line, "; every group draws it alike"));
          }
        }
      }
      if (times != repeat) {
        refuse(entry.line,
               times == 0
                   ? concat("field '", entry.tag, "' is not drawn on the screen")
                   : concat("field '", entry.tag, "' is drawn ", times, " times; ", repeat,
                            repeat == 1 ? " group needs it once" : " groups need it once each"));
      }
    }
    // A key entry has an empty tag and a drawn field never does, so a key cannot pass for the
    // listing of a drawn field.
    for (const auto& drawn : placements_) {
      const bool listed = std::any_of(table_.begin(), table_.end(),
                                      [&](const TableEntry& e) { return e.tag == drawn.first; });
      if (!listed) {
        refuse(drawn.second.front().line,
               concat("field '", drawn.first, "' is drawn but not in the field table"));
      }
    }
  }

  // In the header a field takes one byte for each character drawn. In a history record the
  // descriptor decides from the type, so the stored width may differ from the drawn one.
  int stored_width(const TableEntry& entry, int width) const {
    if (form_->stored_in_header) return width;
    return FieldDescriptor::data_field(width, 0, 0, entry.type, ' ', entry.first_byte)
        .history_stored_width();
  }

  // Fields are stored inside their record's field area, each where no other
  // field of its group is stored, and a month stands with its year.
  void check_storage() {
    const std::span<const StorageArea> areas = form_->stored_in_header
                                                   ? std::span<const StorageArea>(kHeaderAreas)
                                                   : std::span<const StorageArea>(&kHistoryArea, 1);
    // Holds pointers into the table, which stay good because nothing is added to it during the
    // check. These are the fields accepted so far since the last key.
    std::vector<const TableEntry*> group;
    for (std::size_t i = 0; i < table_.size(); ++i) {
      const TableEntry& entry = table_[i];
      if (entry.key) {
        // A key begins another group, whose fields may use the same bytes again.
        group.clear();
        continue;
      }
      if (entry.tag.empty()) continue;
      if (!form_->stored_in_header && records::is_month_type(entry.type)) {
        const TableEntry* next = i + 1 < table_.size() ? &table_[i + 1] : nullptr;
        if (next == nullptr || next->key || !records::is_year_type(next->type) ||
            next->first_byte != 0) {
          refuse(entry.line, concat("month '", entry.tag,
                                    "' must be followed by its year field, stored nowhere (-): "
                                    "the pair is stored as one number at the month's place"));
        }
      }
      // A field stored nowhere has no bytes to check. This comes after the month test because a
      // month must be followed by its year even when it has no place itself.
      if (entry.first_byte == 0) continue;
      const auto drawn = placements_.find(entry.tag);
      if (drawn == placements_.end()) continue;
      const int width = stored_width(entry, drawn->second.front().width);
      // A field must fit in one area as a whole. In a history record bytes 14-16 are refused,
      // because 14 belongs to the key.
      if (std::none_of(areas.begin(), areas.end(), [&entry](const StorageArea& area) {
            return entry.first_byte >= area.first && entry.last_byte <= area.last;
          })) {
        refuse(entry.line, concat("field '", entry.tag, "' is stored in bytes ", entry.first_byte,
                                  "-", entry.last_byte, ", outside its record: ", areas[0].what));
        continue;
      }
      // The limit is on the first byte alone: in the header's extension a field at 999-1003 passes
      // this test, and one at 1000-1003 does not.
      if (entry.first_byte > kLastStartByte) {
        refuse(entry.line, concat("field '", entry.tag, "' starts at byte ", entry.first_byte,
                                  ": a field list writes a field's first byte in three digits"));
        continue;
      }
      // The last byte counts too, hence the 1 added: 17-26 is 10 bytes, right for a field whose
      // stored width is 10.
      if (entry.last_byte - entry.first_byte + 1 != width) {
        refuse(entry.line,
               concat("field '", entry.tag, "' takes ", width, width == 1 ? " byte" : " bytes",
                      " in its record (", drawn->second.front().width, " characters of type ",
                      std::string(1, entry.type), "), but bytes ", entry.first_byte, "-",
                      entry.last_byte, " are ", entry.last_byte - entry.first_byte + 1));
        continue;
      }
      for (const TableEntry* other : group) {
        // Two inclusive ranges overlap when each begins no later than the other ends. 15-16 and
        // 17-26 do not, since 17 is greater than 16; 15-16 and 16-20 do.
        if (entry.first_byte <= other->last_byte && other->first_byte <= entry.last_byte) {
          refuse(entry.line,
                 concat("field '", entry.tag, "' is stored over field '", other->tag, "' (bytes ",
                        other->first_byte, "-", other->last_byte, ", line ", other->line, ")"));
        }
      }
      group.push_back(&entry);
    }
  }

  // Writes the table out once for each group, numbering straight on. A table of 3 rows with a
  // repeat of 2 gives fields 1 to 6, and the row numbered 3 becomes fields 3 and 6. The limits are
  // tested on this full list, not on the table.
  void lay_out_fields() {
    int keys = 0;
    for (int repetition = 1; repetition <= form_->repeat; ++repetition) {
      for (const TableEntry& entry : table_) {
        FormField field;
        field.number = static_cast<int>(form_->fields.size()) + 1;
        field.repetition = repetition;
        field.line = entry.line;
        field.key = entry.key;
        if (entry.key) {
          ++keys;
          field.record_type = entry.record_type;
          // A single part serves all groups; otherwise each group takes its own. With parts 1,3,5
          // the second group uses index 1, which is part 3. A list that is too short gives 0
          // instead of a read past its end, and check_drawn_fields has reported it by then.
          const std::size_t part = entry.parts.size() == 1 ? 0 : repetition - 1;
          field.part_number = part < entry.parts.size() ? entry.parts[part] : 0;
        } else {
          const auto drawn = placements_.find(entry.tag);
          if (drawn == placements_.end() || static_cast<int>(drawn->second.size()) < repetition) {
            continue;  // already refused
          }
          const Placement& place = drawn->second[static_cast<std::size_t>(repetition - 1)];
          field.tag = entry.tag;
          field.type = entry.type;
          field.importance = entry.importance;
          field.row = place.row;
          field.column = place.column;
          field.width = place.width;
          field.first_byte = entry.first_byte;
          field.last_byte = entry.last_byte;
          field.drawing_line = place.line;
        }
        form_->fields.push_back(std::move(field));
      }
    }
    const int count = static_cast<int>(form_->fields.size());
    if (count > FieldList::max_fields) {
      refuse(fields_line_, concat("the form has ", count, " fields; a page holds at most ",
                                  FieldList::max_fields));
    }
    if (keys > FieldList::max_key_fields) {
      refuse(fields_line_, concat("the form has ", keys, " key fields; a page holds at most ",
                                  FieldList::max_key_fields, " groups"));
    }
  }

  // A field marked + goes on with the text of the data field before it: a
  // text field of the same group, as wide, at the same column, one row down.
  void check_continuations() {
    // The data field last passed in list order, not the one drawn nearest above. The comparison of
    // repetitions keeps the first field of a group from continuing the group before it.
    const FormField* above = nullptr;
    std::set<std::string> refused;  // each tag once, however often its group repeats
    for (const FormField& field : form_->fields) {
      if (field.key) continue;
      if (field.importance == records::continuation_mark && !refused.contains(field.tag)) {
        const auto where = [](const FormField& f) {
          return concat("row ", f.row, ", column ", f.column, ", ", f.width, " wide");
        };
        std::string wrong;
        if (above == nullptr || above->repetition != field.repetition) {
          wrong = "it is the first field of its group";
        } else if (field.type != records::field_type::text ||
                   above->type != records::field_type::text) {
          wrong = concat("it and '", above->tag, "' must both be text (type A)");
        } else if (field.row != above->row + 1 || field.column != above->column ||
                   field.width != above->width) {
          wrong = concat("it stands at ", where(field), " while '", above->tag, "' is at ",
                         where(*above));
        }
        if (!wrong.empty()) {
          refused.insert(field.tag);
          refuse(field.line,
                 concat("field '", field.tag, "' is marked + (goes on from the line above), but ",
                        wrong,
                        "; a continuation line is the text field after another one, "
                        "on the next row, at the same column and as wide: draw it so or "
                        "mark it -"));
        }
      }
      // Moves on after marked fields as well, so a text may run over several lines: the third line
      // is compared with the second, not with the first.
      above = &field;
    }
  }

  FormSource source_;
  Mode mode_ = Mode::none;
  int line_ = 0;
  // At most one of the form and the menu is open, since finish() clears both before a new section
  // starts.
  std::optional<Form> form_;
  std::optional<FormMenu> menu_;
  int screen_line_ = 0;
  int fields_line_ = 0;
  // Places by tag, for the open form alone; finish() empties them so that the next form may use
  // the same tags.
  std::map<std::string, std::vector<Placement>, std::less<>> placements_;
  std::vector<TableEntry> table_;
  // The line on which each section number was first given. Unlike the members above it is not
  // cleared by finish(), because numbers must be unique across the whole source.
  std::map<int, int> section_lines_;
};

// Joins the descriptors without separators, in list order, then the end marker. The page count
// goes into the very first key alone; later keys carry 0.
std::string field_list_text(const Form& form) {
  std::string text;
  for (const FormField& field : form.fields) {
    const FieldDescriptor descriptor =
        field.key ? FieldDescriptor::key_field(field.record_type, field.part_number,
                                               field.number == 1 ? form.pages : 0)
                  : FieldDescriptor::data_field(field.width, field.row, field.column, field.type,
                                                field.importance, field.first_byte);
    text += descriptor.text();
  }
  text += FieldDescriptor::end_marker_text;
  const auto width = static_cast<std::size_t>(ScreenRecord::text_width);
  // Rounds the length up to whole text lines and fills with blanks, so the encoder can cut it
  // evenly. If a line held 10 characters, 23 would give (23 + 9) / 10 = 3 lines, or 30 characters;
  // an exact multiple stays as it is.
  text.resize((text.size() + width - 1) / width * width, ' ');
  return text;
}

}  // namespace

// Views the characters as unsigned bytes without copying them for the call.
records::ScreenDefinitions read_screen_records(std::string_view bytes) {
  return records::ScreenDefinitions::from_bytes(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Appends the record's bytes as they are, with nothing between records.
void append_record(std::string& bytes, const records::ScreenRecord& record) {
  bytes.append(reinterpret_cast<const char*>(record.bytes().data()), record.bytes().size());
}

// Gives nullptr when the source has no such form. The pointer leads into the forms list and goes
// stale if that list is changed.
const Form* FormSource::form(int section) const {
  for (const Form& f : forms) {
    if (f.section == section) return &f;
  }
  return nullptr;
}

// Each call has its own parser, so nothing carries over from one source to the next. The file name
// serves for the messages.
FormSource parse_form_source(std::string_view text, std::string file) {
  return FormParser(std::move(file)).run(text);
}

FormSource load_form_source(const std::filesystem::path& path) {
  return load_source<FormSource>(path, parse_form_source);
}

// Leaves out rows with nothing to show. The result points into the form's rows, so the form must
// outlive it.
std::vector<const FormRow*> shown_rows(const Form& form) {
  std::vector<const FormRow*> rows;
  for (const FormRow& row : form.rows) {
    const bool has_field = std::any_of(form.fields.begin(), form.fields.end(),
                                       [&](const FormField& f) { return f.row == row.row; });
    // Row 1 is kept even when blank. A row whose text is blank but which holds a field is kept
    // too, since tags do not appear in the text. Dropping a row does not shift the others, because
    // each carries its own number.
    if (row.row == 1 || has_field || !trim(row.text).empty()) rows.push_back(&row);
  }
  return rows;
}

// Merges menus and forms into one run of records in ascending section order, taking the lower
// section of the two each time. Both lists must be sorted already. A menu gives an 'A' header and
// its items; a form gives an 'A' header with its rows, then a 'B' header with its field list.
std::string encode_form_records(const FormSource& source) {
  std::string bytes;
  auto menu = source.menus.begin();
  auto form = source.forms.begin();
  while (menu != source.menus.end() || form != source.forms.end()) {
    // Once the forms have run out a menu must remain, or the loop would have ended, so both
    // iterators are used just where they are valid.
    if (form == source.forms.end() ||
        (menu != source.menus.end() && menu->section < form->section)) {
      append_record(bytes,
                    ScreenRecord::header(menu->section, 'A', static_cast<int>(menu->items.size())));
      // Items have no row of their own in the source; they are numbered from 1 in the order given.
      int row = 0;
      for (const std::string& item : menu->items) {
        append_record(bytes, ScreenRecord::text_line(menu->section, ++row, "  ", item));
      }
      ++menu;
      continue;
    }
    // The rows are chosen before the header is written, because the header states how many text
    // lines follow it.
    const auto rows = shown_rows(*form);
    append_record(bytes, ScreenRecord::header(form->section, 'A', static_cast<int>(rows.size())));
    for (const FormRow* row : rows) {
      append_record(bytes,
                    ScreenRecord::text_line(form->section, row->row, row->attributes, row->text));
    }
    const std::string fields = field_list_text(*form);
    const auto width = static_cast<std::size_t>(ScreenRecord::text_width);
    // field_list_text pads to whole lines, so this division leaves no remainder and the count
    // matches the lines written below.
    append_record(
        bytes, ScreenRecord::header(form->section, 'B', static_cast<int>(fields.size() / width)));
    // Pieces of the field list belong to no screen row, so they are written with row 0 and blank
    // attributes. A descriptor may be split between two lines; the list reads on across them.
    for (std::size_t at = 0; at < fields.size(); at += width) {
      append_record(bytes,
                    ScreenRecord::text_line(form->section, 0, "  ", fields.substr(at, width)));
    }
    ++form;
  }
  return bytes;
}

}  // namespace vocato::tools
