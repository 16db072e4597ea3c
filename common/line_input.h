#pragma once

#include <string>
#include <string_view>

#include "common/screen_writer.h"
#include "platform/keys.h"

namespace vocato {

// The one-field line editor at (row, col), `length` characters wide, typed
// in upper case unless `keep_case`. `allowed` lists the answers, each
// followed by a backslash ("Y\N\"), or is empty for no check; another
// answer is refused with "INVALID ENTRY" and asked again. Returns the typed
// text padded to `length`, Enter alone, or a two-character extended key.
std::string input_field(ScreenWriter& writer, platform::KeySource& keys, int row, int col,
                        int length, std::string_view allowed, bool keep_case = false);

// The variant that shows a default: a `current` value that does not begin
// with a space is shown in the field (typing overwrites it from position 1).
std::string input_field_with_default(ScreenWriter& writer, platform::KeySource& keys, int row,
                                     int col, int length, std::string_view current,
                                     std::string_view allowed);

}  // namespace vocato
