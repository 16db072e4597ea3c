#pragma once

#include <span>
#include <string_view>

#include "common/screen_writer.h"
#include "history/page_state.h"
#include "records/screen_definitions.h"

namespace vocato::entry {

// The person's name stands at row 1, column 44 of every form, padded to 31.
inline constexpr int name_row = 1;
inline constexpr int name_col = 44;
inline constexpr int name_width = 31;

// Whether a section is drawn as a form: the sections that only give menu
// items (18, 20 and 21) are not.
bool is_drawn_section(int section);

// Draws a form: clears the screen, writes each screen line at its row from
// column 1 in the colours of its attribute letters and, for a drawn
// section, the person's name at row 1, column 44 in emphasis. Lines whose
// row is off rows 1 to 24 (a damaged file) are left out.
void draw_form(ScreenWriter& writer, std::span<const records::ScreenLine> lines, int section,
               std::string_view person_name);
// Writes the screen lines only, over whatever is on the screen.
void draw_lines(ScreenWriter& writer, std::span<const records::ScreenLine> lines);
void show_person_name(ScreenWriter& writer, std::string_view person_name);

// Every data field's value at its place, in field colours.
void show_values(ScreenWriter& writer, const history::PageState& page);
// One field's value in the given role (field colours, or data colours while
// it is edited, light-bar colours while its deletion is asked).
void show_value(ScreenWriter& writer, const history::PageState& page, int number,
                Role role = Role::field);

}  // namespace vocato::entry
