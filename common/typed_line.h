#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/screen_writer.h"
#include "platform/keys.h"

namespace vocato {

// Reads a line typed at the cursor after `prompt`, as a line-input
// statement does: characters are shown in the emphasis colours as they are
// typed, Backspace takes the last one back, Enter ends the line and moves
// the cursor to the next row. At most `max_length` characters are taken,
// and no more than the row has room for. Extended keys are ignored.
std::string read_typed_line(ScreenWriter& writer, platform::KeySource& keys,
                            std::string_view prompt, std::size_t max_length);

// A yes-or-no question answered by a typed line: "Y" (in either case) then
// Enter is yes; Enter alone, or anything else, is no.
bool typed_line_says_yes(ScreenWriter& writer, platform::KeySource& keys, std::string_view prompt);

}  // namespace vocato
