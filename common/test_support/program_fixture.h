#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "common/program.h"
#include "common/session_block.h"
#include "common/test_support/program_harness.h"
#include "platform/keys.h"
#include "platform/virtual_screen.h"

namespace vocato::testing {

// Passes keys on from another source and keeps a copy of the screen as it
// stood at every wait, so that a test can look at a prompt that is gone by
// the time the call returns. The copy is also taken when the keys run out.
class KeyWatch : public platform::KeySource {
 public:
  KeyWatch(const platform::Screen& screen, platform::KeySource& keys)
      : screen_(screen), keys_(keys) {}

  platform::Key next_key() override;
  bool key_ready(std::chrono::milliseconds timeout) override { return keys_.key_ready(timeout); }

  std::size_t waits() const { return seen_.size(); }
  // The screen at wait `n`, counted from 0.
  const platform::Screen& at_wait(std::size_t n) const { return *seen_.at(n); }

 private:
  const platform::Screen& screen_;
  platform::KeySource& keys_;
  std::vector<std::unique_ptr<platform::VirtualScreen>> seen_;
};

// One program running on a test machine: the session block (with the
// display type given), an empty program registry and the ProgramContext
// every program starts with. Keys typed with machine.type() pass through
// `keys`.
struct ProgramFixture {
  explicit ProgramFixture(int display_type = display::colour);

  Machine machine;
  KeyWatch keys{machine.screen, *machine.keys_};
  platform::Platform platform{machine.screen,   keys,          *machine.drives,
                              *machine.printer, machine.clock, machine.export_settings};
  ProgramRegistry programs;
  SystemContext system{platform, programs};
  SessionBlock session;
  ProgramContext ctx;
};

}  // namespace vocato::testing
