#pragma once

#include <stdexcept>

#include "entry/form_field_editor.h"
#include "history/page_state.h"
#include "history/skill_files.h"

namespace vocato::entry {

// A form definition with a field type the engine does not know: the
// message has been shown, and the program cannot go on.
class UndefinedFieldType : public std::runtime_error {
 public:
  UndefinedFieldType() : std::runtime_error("undefined field type in the form definition") {}
};

// Runs the field loop over a page: each data field in turn is edited, checked
// by its type and for importance (a field deleted with Del and still blank
// passes both), refused values shown with their message and edited again,
// and an accepted value that differs from the one before marks its group:
// "R" when the field feeds the key (a key date, the year of a key month, a
// six-way choice), else "C" unless the group is marked "R" already. Ends
// when the user presses End (the field it was pressed on is checked too)
// or leaves the last field. `skills` checks skill fields. Throws
// UndefinedFieldType after its message.
void edit_page(const FormKeys& form, history::PageState& page, history::SkillFiles& skills);

// What row 22 holds while a refusal asks for a key there.
enum class PromptRow { plain, menu };

// A refused value's message centred on row 23 and "Press any key to
// continue" on row 22; after the key row 23 is cleared. Over the page menu
// (PromptRow::menu) row 22 is cleared first and the menu stands again after
// the key; otherwise row 22 is cleared after it.
void show_refusal(ScreenWriter& writer, platform::KeySource& keys, std::string_view message,
                  PromptRow row = PromptRow::plain);

}  // namespace vocato::entry
