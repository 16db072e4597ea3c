#pragma once

#include <string_view>

#include "common/screen_writer.h"
#include "history/page_state.h"
#include "platform/drives.h"
#include "platform/keys.h"

namespace vocato::entry {

// The F1 help of a form page: the sample person's copy of the same form,
// from the help screen file (HELP.SCN), over the page; then "Press any key
// to return to <name> data entry." at row 23. After the key the page's own
// values and the person's name are written back over it (the form's text is
// the same on both). A page the help file lacks shows nothing but the
// prompt. Failures to read the file throw PlatformError.
void page_help(ScreenWriter& writer, platform::KeySource& keys, platform::Drives& drives,
               const history::PageState& page, std::string_view person_name);

}  // namespace vocato::entry
