/*
 * Paints a form in layers: draw_form clears the screen, writes the form's lines and adds the
 * person's name, and show_values then lays the field contents over them. It therefore has to
 * follow draw_form, not precede it. Lines and fields placed off the writable screen are skipped
 * without a message.
 */
#include "entry/form_screen.h"

#include "common/text.h"

namespace vocato::entry {

namespace {

Role role_of(records::LineRole role) {
  switch (role) {
    case records::LineRole::bar:
      return Role::bar;
    case records::LineRole::data:
      return Role::data;
    case records::LineRole::emphasis:
      return Role::emphasis;
    case records::LineRole::field:
      return Role::field;
    case records::LineRole::normal:
      break;
  }
  // Normal lines take the current colours, which works because draw_lines sets the normal ones
  // before each line.
  return Role::current;
}

// Rows a form may write on; row 25 is never written and a line end on
// row 24 would scroll, so every write here ends without one.
bool on_screen(int row, int col) {
  return row >= 1 && row <= 24 && col >= 1 && col <= 80;
}

}  // namespace

bool is_drawn_section(int section) {
  // The three menus are screens without a person's name; any other section number gets one.
  return section != records::section::section_list && section != records::section::first_menu &&
         section != records::section::save_abort_menu;
}

void draw_lines(ScreenWriter& writer, std::span<const records::ScreenLine> lines) {
  for (const records::ScreenLine& line : lines) {
    // Lines start at column 1, so only the row can rule one out.
    if (!on_screen(line.row, 1)) continue;
    writer.set_normal();
    writer.print_at(line.row, 1, line.text, role_of(line.role), LineEnd::no);
  }
  writer.set_normal();
}

void show_person_name(ScreenWriter& writer, std::string_view person_name) {
  writer.print_at(name_row, name_col, padded(person_name, name_width), Role::emphasis, LineEnd::no);
}

void draw_form(ScreenWriter& writer, std::span<const records::ScreenLine> lines, int section,
               std::string_view person_name) {
  writer.set_normal();
  writer.clear_screen();
  draw_lines(writer, lines);
  if (is_drawn_section(section)) show_person_name(writer, person_name);
}

void show_value(ScreenWriter& writer, const history::PageState& page, int number, Role role) {
  const records::FieldDescriptor& field = page.field(number);
  if (field.is_key() || !on_screen(field.row(), field.column())) return;
  // A value that would run past column 80 is cut there.
  const int room = platform::Screen::cols - field.column() + 1;
  const std::string& value = page.value(number);
  // On an 80-column screen a field at column 75 has room for 80 - 75 + 1 = 6 characters. The
  // on_screen test above keeps the column within 1 to 80, so room is at least 1 and the cast
  // cannot wrap; substr simply stops at the end of a shorter value.
  writer.print_at(field.row(), field.column(),
                  std::string_view(value).substr(0, static_cast<std::size_t>(room)), role,
                  LineEnd::no);
}

void show_values(ScreenWriter& writer, const history::PageState& page) {
  for (int number = 1; number <= page.size(); ++number) show_value(writer, page, number);
}

}  // namespace vocato::entry
