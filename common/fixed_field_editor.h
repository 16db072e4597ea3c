#pragma once

#include <optional>
#include <string>

#include "common/screen_writer.h"
#include "platform/keys.h"

namespace vocato {

// What Right does on the last position: nothing, or end the edit (handed
// back as the Right key) so that a form of several fields moves on.
enum class RightAtLast { stays, ends };

// What a typed character becomes in the field: the character stored and
// echoed (the same one, or say its capital), or nullopt to refuse it with a
// beep.
using CharacterFilter = std::optional<char> (*)(char typed);

// How one caller's fields differ from the plain editor; the defaults are
// the plain editor's.
struct FieldPolicy {
  Role echo = Role::current;
  RightAtLast right_at_last = RightAtLast::stays;
  // Left blanks the position it moves back to, as Backspace does.
  bool left_erases = false;
  // nullptr stores every typed character as it was typed.
  CharacterFilter filter = nullptr;
  // Further keys that end the editing and are handed back, such as a form's
  // Del and F1; by default none.
  bool (*also_ends)(const platform::Key& key) = nullptr;
  // The cursor stays shown when the edit ends, for a form that goes on to
  // its next field.
  bool keeps_cursor_shown = false;
  // Backspace on the first position ends the editing (handed back as the
  // Backspace key) instead of blanking it, for a line that goes on from the
  // line above.
  bool backspace_at_start_ends = false;
};

// One edit of a fixed field in overwrite mode: where it stands, the text
// (exactly `width` characters), the position the cursor starts on and the
// caller's policy.
struct FixedFieldEdit {
  int row = 1;
  int col = 1;
  int width = 1;
  std::string text;
  int start_position = 1;
  FieldPolicy policy{};
  // A message stands over the field: the first key shows the text again,
  // in the echo colours, before it acts.
  bool message_over_field = false;
};

// How the edit ended: the text, still `width` characters; the key that ended
// it (empty when typing into the last position did); and the cursor
// position it ended on, from 1.
struct FixedFieldEnd {
  std::string text;
  platform::Key key;
  int position = 1;

  // Typing into the last position ended the edit.
  bool filled() const { return key.empty(); }
};

// RETURN, Up, Down, End, Ctrl-A and Ctrl-F end the editing, and so does
// typing into the last position. Typed characters overwrite, Left and Right
// move, Backspace moves back and blanks (or ends the edit on the first
// position, when the policy says so); every other key is ignored. Echoes
// in the policy's colours; leaves the normal colours set and, unless the
// policy keeps it, the cursor hidden.
FixedFieldEnd edit_fixed_field(ScreenWriter& writer, platform::KeySource& keys,
                               const FixedFieldEdit& edit);

// The same from position 1 with the plain policy; the text only.
std::string edit_fixed_field(ScreenWriter& writer, platform::KeySource& keys, int row, int col,
                             int width, std::string text);

}  // namespace vocato
