#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen_writer.h"
#include "history/page_state.h"
#include "platform/keys.h"

namespace vocato::entry {

// The page's reminder at row 24, column 40, shown while a page is edited.
inline constexpr std::string_view end_key_prompt = "Press End key after your last entry.";

// Where the user went from a field: on, back (Up; or Backspace on the first
// position of a line that goes on from the line above: back to the end of
// that line's text), or to the end of the page.
enum class FieldMove { next, previous, previous_line_end, end_page };

struct FieldEditOutcome {
  std::string text;  // padded to the field's width
  FieldMove move = FieldMove::next;
  bool deleted = false;  // blanked with Del and "Y"
  bool filled = false;   // typing into the last position ended it
};

// What editing a form needs beside the page: the screen, the keys, the F1
// help window (which redraws the page's values when it closes) and the
// skill names F2 lists on a skill field (none: F2 does nothing).
struct FormKeys {
  ScreenWriter& writer;
  platform::KeySource& keys;
  std::function<void()> help;
  std::function<std::vector<std::string>()> skill_names;
};

// Edits data field `number` of the page in data colours, starting at its
// first position, with the form's keys: printable characters overwrite
// (filling the last position ends the field), Left, Right and Backspace
// move, Enter, Down and Ctrl-F go to the next field, Up and Ctrl-A to the
// previous one (on the page's first data field the cursor goes back to its
// first position instead), Backspace on the first position of a field that
// goes on from the line above goes back to that line, End ends the page,
// Del asks to blank the field,
// F1 shows the help and goes on where it was. "F1 for HELP" stands at row
// 23 while the field is edited, except on the "Enter Date" page, which has
// no help. On a skill field F2 lists the skill names that begin with what
// the field holds ("F2 for a list" stands beside "F1 for HELP"): a name
// chosen with Enter is put in and the field is left as with Enter, so that
// it is checked as if typed; Esc goes on editing it unchanged. The page
// itself is not changed.
// Editing starts at `start_position` (1 for a field entered afresh).
FieldEditOutcome edit_form_field(const FormKeys& form, const history::PageState& page, int number,
                                 int start_position = 1);

// The first data field of the page, 0 when it has none.
int first_data_field(const history::PageState& page);

}  // namespace vocato::entry
