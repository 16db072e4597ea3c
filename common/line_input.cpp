/*
 * Reads one answer of fixed width from the keyboard, echoing it in place and checking it against a
 * list of accepted answers. Both public functions hand their arguments to read_field, whose outer
 * loop makes one editing pass per turn. A pass ends at Enter, at an extended key or when the field
 * is full, and its buffer is then checked. A refused answer shows a message, waits for a key and
 * begins another pass on a blank field.
 */
#include "common/line_input.h"

#include "common/prompts.h"
#include "common/text.h"
#include "records/letter_case.h"

namespace vocato {

namespace {

// The editor; `shown` is what the field shows at first (empty for nothing).
std::string read_field(ScreenWriter& writer, platform::KeySource& keys, int row, int col,
                       int length, std::string_view allowed, bool keep_case,
                       std::string_view shown) {
  writer.show_input_cursor();
  writer.set_emphasis();
  const auto width = static_cast<std::size_t>(length);
  for (;;) {
    std::string buffer = shown.empty() ? std::string(width, ' ') : std::string(shown);
    writer.print_at(row, col, buffer, Role::current, LineEnd::no);
    writer.move_cursor(row, col);
    // The default stands on the screen but not in the answer: typing AB over a five-wide HELLO
    // gives AB and three spaces, and Enter at once gives Enter, not HELLO.
    if (!shown.empty()) buffer = std::string(width, ' ');
    int p = 1;
    bool extended = false;
    bool done = false;
    // Filling the last position ends the pass without Enter, so Backspace cannot take back the
    // last character.
    while (p <= length && !done) {
      platform::Key key = next_key(writer, keys);
      if (platform::is_extended(key)) {
        buffer = key;
        extended = true;
        break;
      }
      const char k = key.empty() ? '\0' : key[0];
      if (k == platform::ascii::backspace) {
        if (p == 1) {
          writer.beep();
          continue;
        }
        --p;
        buffer[static_cast<std::size_t>(p - 1)] = ' ';
        // The previous character disappears and the cursor moves back onto it.
        writer.move_cursor(row, col + p - 1);
        writer.print(" ", Role::current, LineEnd::no);
        writer.move_cursor(row, col + p - 1);
        continue;
      }
      // p is the next free position, so stepping back makes it the number of characters typed:
      // Enter after a single Y takes it from 2 to 1.
      if (k == platform::ascii::enter && p > 1) {
        --p;
        done = true;
        break;
      }
      std::string typed(1, k);
      if (!keep_case) to_upper(typed);
      buffer[static_cast<std::size_t>(p - 1)] = typed[0];
      if (typed[0] == platform::ascii::enter) {
        done = true;
        break;
      }
      writer.print(typed, Role::current, LineEnd::no);
      ++p;
    }
    bool accepted = allowed.empty();
    if (!accepted) {
      // substr needs p as the answer's length: two for an extended key, and `length` rather than
      // `length` + 1 for a full field. Enter alone leaves p at 1, so a list must contain Enter and
      // a backslash to accept it.
      if (extended) {
        p = 2;
      } else if (p > length) {
        p = length;
      }
      const std::string candidate = buffer.substr(0, static_cast<std::size_t>(p)) + "\\";
      accepted = allowed.find(candidate) != std::string_view::npos;
    }
    if (accepted) {
      if (!buffer.empty() && buffer[0] == platform::ascii::enter)
        buffer = std::string(1, platform::ascii::enter);
      writer.hide_cursor();
      writer.set_normal();
      return buffer;
    }
    // Refused: the message stands in the field, or on row 24 for a field far right.
    const int message_row = col > 65 ? 24 : row;
    const int message_col = col > 65 ? 1 : col;
    writer.print_at(message_row, message_col, "INVALID ENTRY", Role::current, LineEnd::no);
    writer.home_cursor();
    writer.beep();
    wait_any_key(writer, keys, 24);
    writer.print_at(message_row, message_col, std::string(14, ' '), Role::current, LineEnd::no);
    writer.home_cursor();
    shown = {};
  }
}

}  // namespace

std::string input_field(ScreenWriter& writer, platform::KeySource& keys, int row, int col,
                        int length, std::string_view allowed, bool keep_case) {
  return read_field(writer, keys, row, col, length, allowed, keep_case, {});
}

std::string input_field_with_default(ScreenWriter& writer, platform::KeySource& keys, int row,
                                     int col, int length, std::string_view current,
                                     std::string_view allowed) {
  // The default is printed as given, neither padded nor cut to `length`.
  const bool shows_default = !current.empty() && current.front() != ' ';
  return read_field(writer, keys, row, col, length, allowed, false,
                    shows_default ? current : std::string_view{});
}

}  // namespace vocato
