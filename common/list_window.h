#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/screen_writer.h"
#include "platform/keys.h"

namespace vocato {

// A window of names to choose one from, drawn over the screen and taken
// down again afterwards (the cells under it come back as they were).
struct ListWindowRequest {
  // The names in the order shown, each as wide as the window's inside.
  std::vector<std::string> names;
  // What the field holds so far: the list shows only the names that begin
  // with it (letters of either case alike); blank shows them all. When no
  // name begins with it, all are shown from the first that sorts after it.
  std::string typed;
  std::string title;
  int top_row = 4;
  int left_col = 52;
  int shown_rows = 16;  // names shown at once
  int width = 20;       // of a name
};

// The window: the arrows move the bar, PgUp and PgDn a window's height,
// Home and End to the ends, typed characters go to the first name that
// begins with what has been typed in the window (Backspace takes the last
// one back; a character that fits no name beeps). Enter returns the name
// under the bar, Esc nothing. A request without names returns nothing at once.
std::optional<std::string> choose_from_list(ScreenWriter& writer, platform::KeySource& keys,
                                            const ListWindowRequest& request);

}  // namespace vocato
