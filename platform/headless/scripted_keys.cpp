/*
 * Plays scripted keys to a waiting program and records the screen at each wait. Each pass of
 * next_key writes a snapshot first, then takes a key from the given list or, once that is used up,
 * from the script reader. A refused character beeps and starts another pass, so one call can write
 * several snapshots.
 */
#include "platform/headless/scripted_keys.h"

#include <cerrno>
#include <string>

#include "platform/cp437.h"
#include "platform/platform_error.h"

namespace vocato::platform {

namespace {

const char* shape_name(CursorShape shape) {
  switch (shape) {
    case CursorShape::hidden:
      return "hidden";
    case CursorShape::visible:
      return "visible";
    case CursorShape::input:
      return "input";
  }
  return "hidden";
}

}  // namespace

void write_snapshot(std::ostream& out, const Screen& screen, int snapshot, int key_number,
                    bool with_attributes) {
  out << "=== screen " << snapshot << " wait " << key_number << " cursor " << screen.cursor_row()
      << ',' << screen.cursor_col() << ' ' << shape_name(screen.cursor_shape()) << " beeps "
      << screen.beeps() << '\n';
  std::string row_text;
  for (int row = 1; row <= Screen::rows; ++row) {
    row_text.clear();
    for (int col = 1; col <= Screen::cols; ++col)
      row_text += static_cast<char>(screen.at(row, col).ch);
    out << cp437_to_utf8(row_text) << '\n';
  }
  if (!with_attributes) return;
  static constexpr char hex[] = "0123456789abcdef";
  for (int row = 1; row <= Screen::rows; ++row) {
    for (int col = 1; col <= Screen::cols; ++col) {
      const Cell& cell = screen.at(row, col);
      // The mask keeps the index within the 16 digits: 7 prints as 7, 17 as 1.
      out << hex[cell.fg & 15] << hex[cell.bg & 15];
    }
    out << '\n';
  }
}

std::optional<Key> ScriptedKeySource::take_key() {
  // next_ stays at the end of the list once it is used up, so keys appended later are still played
  // before the script goes on.
  if (next_ < keys_.size()) return keys_[next_++];
  if (script_ != nullptr) return script_->next();
  return std::nullopt;
}

Key ScriptedKeySource::next_key() {
  for (;;) {
    if (snapshots_ != nullptr) {
      ++snapshot_count_;
      // Cleared so that an error left by earlier code is not reported as the cause; a stream that
      // fails without setting errno counts as EIO.
      errno = 0;
      write_snapshot(*snapshots_, screen_, snapshot_count_, static_cast<int>(keys_read_) + 1,
                     with_attributes_);
      snapshots_->flush();
      if (!*snapshots_) throw SnapshotWriteFailed(cause_from_errno(errno != 0 ? errno : EIO));
    }
    std::optional<Key> key = take_key();
    // Checked after the snapshot, so the screen the program was left waiting at is on record.
    if (!key) throw KeysExhausted();
    // A refused key counts too: after one at wait 3, the next heading says wait 4.
    ++keys_read_;
    if (*key != unheld_character) return std::move(*key);
    screen_.beep();
  }
}

}  // namespace vocato::platform
