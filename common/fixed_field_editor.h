#pragma once

#include <string>

#include "common/screen_writer.h"
#include "platform/keys.h"

namespace vocato {

// Edits `text` (exactly `width` characters) in overwrite mode at (row, col).
// RETURN, Up, Down, End, Ctrl-A and Ctrl-F end the editing, and so does
// typing into the last position; the result is still `width` characters.
std::string edit_fixed_field(ScreenWriter& writer, platform::KeySource& keys, int row, int col,
                             int width, std::string text);

}  // namespace vocato
