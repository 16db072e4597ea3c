/*
 * Edits one fixed-width field on the screen, a key at a time, keeping the text and its echo in
 * step. Each pass of the loop places the cursor, reads a key, clears a standing message, and only
 * then asks whether the key ends the edit, erases, moves or types. That order lets a policy's
 * ending key win over the key's usual effect. The result tells a caller where to resume.
 */
#include "common/fixed_field_editor.h"

#include <algorithm>

#include "common/prompts.h"

namespace vocato {

namespace {

using platform::is_char;
using platform::is_extended;
namespace ascii = platform::ascii;
namespace scan = platform::scan;

bool ends_editing(const platform::Key& key) {
  return is_char(key, ascii::enter) || is_char(key, ascii::ctrl_f) || is_char(key, ascii::ctrl_a) ||
         is_extended(key, scan::down) || is_extended(key, scan::up) || is_extended(key, scan::end);
}

bool ends_here(const FieldPolicy& policy, const platform::Key& key, int position, int width) {
  if (ends_editing(key)) return true;
  if (policy.also_ends != nullptr && policy.also_ends(key)) return true;
  if (position == 1 && policy.backspace_at_start_ends && is_char(key, ascii::backspace))
    return true;
  return position == width && policy.right_at_last == RightAtLast::ends &&
         is_extended(key, scan::right);
}

bool erases(const FieldPolicy& policy, const platform::Key& key) {
  return is_char(key, ascii::backspace) || (policy.left_erases && is_extended(key, scan::left));
}

std::optional<char> stored_character(const FieldPolicy& policy, char typed) {
  if (policy.filter == nullptr) return typed;
  return policy.filter(typed);
}

}  // namespace

FixedFieldEnd edit_fixed_field(ScreenWriter& writer, platform::KeySource& keys,
                               const FixedFieldEdit& edit) {
  const FieldPolicy& policy = edit.policy;
  const int width = edit.width;
  FixedFieldEnd end;
  end.text = edit.text;
  // Pads or cuts the text to the width, so that put() can index each position from 1 to width.
  end.text.resize(static_cast<std::size_t>(width), ' ');
  std::string& text = end.text;
  const auto put = [&](int position, char c) {
    text[static_cast<std::size_t>(position - 1)] = c;
    writer.print_at(edit.row, edit.col + position - 1, std::string(1, c), policy.echo, LineEnd::no);
  };
  bool message_showing = edit.message_over_field;
  writer.show_cursor();
  int p = std::clamp(edit.start_position, 1, std::max(width, 1));
  // Only typing on the last position (or a width of 0) gets past this test; end.key is then still
  // empty, which is what filled() reports. Right stops at width.
  while (p <= width) {
    writer.move_cursor(edit.row, edit.col + p - 1);
    const platform::Key key = next_key(writer, keys);
    if (message_showing) {
      writer.print_at(edit.row, edit.col, text, policy.echo, LineEnd::no);
      message_showing = false;
    }
    if (ends_here(policy, key, p, width)) {
      end.key = key;
      break;
    }
    if (erases(policy, key)) {
      if (p > 1) --p;
      // After "abc" p is 4, so Backspace steps to 3 and blanks the c; at 1 it stays and blanks
      // that character.
      put(p, ' ');
    } else if (is_extended(key, scan::left)) {
      if (p > 1) --p;
    } else if (is_extended(key, scan::right)) {
      if (p < width) ++p;
    } else if (platform::types_a_character(key)) {
      // A typed character overwrites; Escape, Delete and every other key
      // are ignored.
      const std::optional<char> stored = stored_character(policy, key[0]);
      if (!stored) {
        writer.beep();
        continue;
      }
      put(p, *stored);
      ++p;
    }
  }
  // A filled field of 8 leaves p at 9; the position handed back is 8.
  end.position = std::min(p, std::max(width, 1));
  if (!policy.keeps_cursor_shown) writer.hide_cursor();
  writer.set_normal();
  return end;
}

std::string edit_fixed_field(ScreenWriter& writer, platform::KeySource& keys, int row, int col,
                             int width, std::string text) {
  return edit_fixed_field(writer, keys, FixedFieldEdit{row, col, width, std::move(text)}).text;
}

}  // namespace vocato
