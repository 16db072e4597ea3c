#pragma once

namespace vocato {
class ProgramContext;
}

namespace vocato::setup {

// The system configuration screen and its menu. Quit ends the run; Continue
// writes the settings, clears the previous person's working files and hands
// over to the person selection. Returns only when that hand-over failed.
void run_configuration_screen(ProgramContext& ctx);

}  // namespace vocato::setup
