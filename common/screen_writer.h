#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/colour_scheme.h"
#include "platform/screen.h"

namespace vocato {

// The colour role of a write; every role but `current` sets its colours for
// the write and leaves the normal colours set afterwards.
enum class Role { current, emphasis, bar, unavailable, field, data };

// Whether a write is followed by a line end (cursor to column 1 of the next row).
enum class LineEnd { no, yes };

// Characters and texts every screen uses.
namespace pc {
inline constexpr char top_left = static_cast<char>(201);
inline constexpr char top_right = static_cast<char>(187);
inline constexpr char bottom_left = static_cast<char>(200);
inline constexpr char bottom_right = static_cast<char>(188);
inline constexpr char horizontal = static_cast<char>(205);
inline constexpr char vertical = static_cast<char>(186);
inline constexpr char arrow_up = 24;
inline constexpr char arrow_down = 25;
inline constexpr char arrow_right = 26;
inline constexpr char arrow_left = 27;
inline constexpr char form_feed = 12;
}  // namespace pc

inline const std::string blank_line(77, ' ');

// Writes on the screen as the PC text screen did: positioned printing in
// the colour roles of the program's scheme, one current colour pair, line
// ends that scroll rows 1 to 24, boxes and the cursor.
class ScreenWriter {
 public:
  ScreenWriter(platform::Screen& screen, const ColourScheme& scheme);

  const ColourScheme& scheme() const { return scheme_; }
  platform::Screen& screen() { return screen_; }

  // Colours.
  void set_colours(std::uint8_t fg, std::uint8_t bg);
  void set_normal();
  void set_emphasis();
  void set_data();
  void set_frame();  // frame_fg on background 0

  // Printing: at (row, col) or at the cursor, in a role.
  void print_at(int row, int col, std::string_view text, Role role = Role::current,
                LineEnd line_end = LineEnd::yes);
  void print(std::string_view text, Role role = Role::current, LineEnd line_end = LineEnd::yes);
  void print_field_fill(int row, int col);

  // Cursor.
  void move_cursor(int row, int col);
  void home_cursor() { move_cursor(1, 1); }
  void hide_cursor();
  void show_cursor();
  void show_input_cursor();

  void clear_screen();
  void beep() { screen_.beep(); }
  // Brings the device up to date with what was written.
  void flush() { screen_.flush(); }

  // Double-line box in the current colours, the inside cleared.
  void draw_box(int top, int left, int bottom, int right);
  void clear_row(int row);

  // A message that stands until the next key is read: then the cells that
  // still show it are blanked, and whatever was drawn over it since stays.
  // Clearing the screen forgets it.
  void note_until_next_key(int row, int col, std::string_view text, Role role = Role::emphasis);
  // Called when a key has been read: takes down a standing note.
  void key_read();

 private:
  // A cell of the standing note as it was shown.
  struct NoteCell {
    int col = 1;
    platform::Cell cell;
  };

  void put_text(std::string_view text);
  void line_end();
  void role_colours(Role role);

  platform::Screen& screen_;
  const ColourScheme& scheme_;
  std::uint8_t fg_;
  std::uint8_t bg_;
  bool wrap_pending_ = false;  // the last character went into column 80
  int note_row_ = 0;           // 0: no note stands
  std::vector<NoteCell> note_;
};

}  // namespace vocato
