#pragma once

#include <string>

#include "common/screen_writer.h"
#include "platform/keys.h"

namespace vocato {

// One edit of a fixed field in overwrite mode: where it stands, the text
// (exactly `width` characters), the position the cursor starts on and the
// keys, beyond the editor's own, that end the editing.
struct FixedFieldEdit {
  int row = 1;
  int col = 1;
  int width = 1;
  std::string text;
  int start_position = 1;
  // Further keys that end the editing and are handed back, such as a form's
  // Del and F1; by default none.
  bool (*also_ends)(const platform::Key& key) = nullptr;
};

// How the edit ended: the text, still `width` characters; the key that ended
// it (empty when typing into the last position did); and the cursor
// position it ended on, from 1.
struct FixedFieldEnd {
  std::string text;
  platform::Key key;
  int position = 1;
};

// RETURN, Up, Down, End, Ctrl-A and Ctrl-F end the editing, and so does
// typing into the last position. Printable characters overwrite, Left and
// Right move, Backspace moves back and blanks; every other key is ignored.
// Echoes in the current colours; leaves the cursor hidden and the normal
// colours set.
FixedFieldEnd edit_fixed_field(ScreenWriter& writer, platform::KeySource& keys,
                               const FixedFieldEdit& edit);

// The same from position 1 with the editor's own ending keys; the text only.
std::string edit_fixed_field(ScreenWriter& writer, platform::KeySource& keys, int row, int col,
                             int width, std::string text);

}  // namespace vocato
