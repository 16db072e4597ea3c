#pragma once

#include "common/screen_writer.h"
#include "platform/keys.h"

namespace vocato {

// Shows what was written and waits for the next key.
platform::Key next_key(ScreenWriter& writer, platform::KeySource& keys);

// "Press any key to continue" at (row, 27), any key, then the row cleared;
// the key is returned for the few callers that look at it.
platform::Key wait_any_key(ScreenWriter& writer, platform::KeySource& keys, int row);

// The same on a row that holds a menu: the row is cleared first, and after
// the key it shows again what it held, so the menu stands as before.
platform::Key wait_any_key_over_menu(ScreenWriter& writer, platform::KeySource& keys, int row);

// "Press X to Exit or any other key to continue ..." on a cleared row, a
// key, the row cleared again; a lower-case x is returned as "X".
platform::Key wait_key_or_exit(ScreenWriter& writer, platform::KeySource& keys, int row);

}  // namespace vocato
