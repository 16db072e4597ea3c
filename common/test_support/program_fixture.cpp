/*
 * Records the screen at every key wait and sets up the session a test program starts with.
 */
#include "common/test_support/program_fixture.h"

namespace vocato::testing {

// The copy is stored before the key is asked for, so it survives when next_key throws.
platform::Key KeyWatch::next_key() {
  auto copy = std::make_unique<platform::VirtualScreen>();
  for (int row = 1; row <= platform::Screen::rows; ++row) {
    for (int col = 1; col <= platform::Screen::cols; ++col)
      copy->put(row, col, screen_.at(row, col));
  }
  copy->move_cursor(screen_.cursor_row(), screen_.cursor_col());
  copy->set_cursor_shape(screen_.cursor_shape());
  seen_.push_back(std::move(copy));
  return keys_.next_key();
}

namespace {

SessionBlock session_with_display(int display_type) {
  SessionBlock session;
  session.display_type = static_cast<std::int16_t>(display_type);
  return session;
}

}  // namespace

// ctx is declared after session and system, so both are ready when it is built.
ProgramFixture::ProgramFixture(int display_type)
    : session(session_with_display(display_type)), ctx(session, system) {}

}  // namespace vocato::testing
