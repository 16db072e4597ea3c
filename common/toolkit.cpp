/*
 * Passes the toolkit's input calls on to the widget functions, with the toolkit itself as the
 * writer and keys_ as the key source; only key_ready asks the key source directly.
 */
#include "common/toolkit.h"

#include <chrono>

#include "common/fixed_field_editor.h"
#include "common/line_input.h"
#include "common/prompts.h"

namespace vocato {

platform::Key Toolkit::next_key() {
  // The vocato:: is needed: inside the class the plain name finds this member, which takes no
  // arguments, and the call would not compile.
  return vocato::next_key(*this, keys_);
}

bool Toolkit::key_ready(int milliseconds) {
  // Shows what was drawn before the wait, which may last the full time.
  flush();
  return keys_.key_ready(std::chrono::milliseconds(milliseconds));
}

platform::Key Toolkit::wait_any_key(int row) {
  return vocato::wait_any_key(*this, keys_, row);
}

platform::Key Toolkit::wait_key_or_exit(int row) {
  return vocato::wait_key_or_exit(*this, keys_, row);
}

std::string Toolkit::input_field(int row, int col, int length, std::string_view allowed,
                                 bool keep_case) {
  return vocato::input_field(*this, keys_, row, col, length, allowed, keep_case);
}

std::string Toolkit::input_field_with_default(int row, int col, int length,
                                              std::string_view current, std::string_view allowed) {
  return vocato::input_field_with_default(*this, keys_, row, col, length, current, allowed);
}

std::string Toolkit::edit_fixed_field(int row, int col, int width, std::string text) {
  return vocato::edit_fixed_field(*this, keys_, row, col, width, std::move(text));
}

}  // namespace vocato
