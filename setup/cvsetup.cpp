#include "setup/cvsetup.h"

#include "setup/config_file.h"
#include "setup/configuration_screen.h"
#include "setup/title_sequence.h"

namespace vocato::setup {

namespace {

// A display that was never recorded is detected and recorded before the
// program derives its colours from it, and before anything is drawn.
void record_display_if_unset(SessionBlock& session, SystemContext& system) {
  ProgramContext ctx(session, system);
  ConfigFile file(ctx.drives(), ctx.guard);
  ConfigRecord record = file.read();
  if (is_unset(record.display())) {
    const bool colour = ctx.platform.screen.has_colour();
    session.display_type = colour ? display::colour : display::monochrome;
    record.set_display(colour ? 'C' : 'M');
    file.write(record);
  }
}

}  // namespace

void run_cvsetup(SessionBlock& session, SystemContext& system) {
  record_display_if_unset(session, system);
  ProgramContext ctx(session, system);
  const bool monochrome = session.display_type == display::monochrome;
  ctx.toolkit.hide_cursor();
  // A Continue whose hand-over failed comes back here and starts over.
  for (;;) {
    ctx.toolkit.clear_screen();
    if (session.menu_reached != 1) show_title_sequence(ctx.toolkit, monochrome);
    run_configuration_screen(ctx);
  }
}

}  // namespace vocato::setup
