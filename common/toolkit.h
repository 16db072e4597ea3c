#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/colour_scheme.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace vocato {

class HelpTextFile;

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

// The inputs and outputs of one lightbar_menu call.
struct MenuRequest {
  std::vector<std::string> items;
  // Character k is the hot letter of item k, or "*" when item k is not
  // available yet; "" means no hot letters; " " the space-select mode.
  std::string hot_letters;
  int top_row = 1;
  int left_col = 1;
  bool vertical = false;
  bool show_help_line = false;  // needs `help`
  const HelpTextFile* help = nullptr;
  bool allow_f1 = false;
  bool paging = false;  // PgDn acts as "F", PgUp as "B"
  bool resume = false;  // keep the selection, last key and origin of the previous call
  int selection = 1;    // out: the chosen item (from 1)
  platform::Key key;    // out: Enter chosen, "?" F1, " " space in space-select mode
};

// The screen and keyboard toolkit of a program: positioned printing in the
// colour roles, boxes, the light-bar menu, the line editor and the prompts.
// It keeps the menu's state between calls for the program's whole run.
class Toolkit {
 public:
  Toolkit(platform::Screen& screen, platform::KeySource& keys, const ColourScheme& scheme);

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
  // Shows the screen and waits for the next key.
  platform::Key next_key();
  // True when a key arrives within `milliseconds` (the key is left unread).
  bool key_ready(int milliseconds);

  // Double-line box in the current colours, the inside cleared.
  void draw_box(int top, int left, int bottom, int right);
  void clear_row(int row);
  void wait_any_key(int row);
  // "Press X to Exit or any other key to continue ..."; a lower-case x is
  // returned as "X".
  platform::Key wait_key_or_exit(int row);

  // The one-field line editor. `allowed` lists answers each followed by a
  // backslash ("Y\N\"), or is empty for no check. Returns the typed text
  // padded to `length`, Enter alone, or a two-character extended key code.
  std::string input_field(int row, int col, int length, std::string_view allowed,
                          bool keep_case = false);
  // The variant that shows a default: a `current` value that does not begin
  // with a space is shown in the field (typing overwrites it from position 1).
  std::string input_field_with_default(int row, int col, int length, std::string_view current,
                                       std::string_view allowed);

  void lightbar_menu(MenuRequest& request);

 private:
  struct MenuState {
    int selection = 1;
    platform::Key last_key;
    int origin_row = 1;
    int origin_col = 1;
    int cell_width = 75;
    bool message_showing = false;
  };

  void put_text(std::string_view text);
  void line_end();
  void role_colours(Role role);
  std::string read_field(int row, int col, int length, std::string_view allowed, bool keep_case,
                         std::string_view shown);
  void draw_menu_item(const MenuRequest& request, int item, Role role);

  platform::Screen& screen_;
  platform::KeySource& keys_;
  const ColourScheme& scheme_;
  std::uint8_t fg_;
  std::uint8_t bg_;
  MenuState menu_;
  bool wrap_pending_ = false;  // the last character went into column 80
};

}  // namespace vocato
