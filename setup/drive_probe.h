#pragma once

namespace vocato {
class ProgramContext;
}

namespace vocato::setup {

enum class ProbeResult {
  usable,     // the probe file could be created (and is gone again)
  missing,    // the drive or its file was reported missing
  ask_again,  // the error handler prompted about the drive; the user may choose again
};

// Tries the data drive by creating the file DRIVE.CNF on it, then deletes it.
ProbeResult probe_drive(ProgramContext& ctx, char drive);

}  // namespace vocato::setup
