#pragma once

#include "setup/calendar_date.h"
#include "setup/config_record.h"

namespace vocato {
class ProgramContext;
}

namespace vocato::setup {

// The Update choice of the configuration screen: the date (which sets the
// program's clock), the data drive (probed by creating a file on it), the
// paper and the display, each shown with its current value that Enter alone
// keeps. The answers go into `record`, `today` and the session block.
void update_settings(ProgramContext& ctx, ConfigRecord& record, CalendarDate& today);

}  // namespace vocato::setup
