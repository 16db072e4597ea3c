#pragma once

#include <string>
#include <vector>

#include "common/screen_writer.h"
#include "platform/keys.h"

namespace vocato {

class HelpTextFile;

// What one lightbar_menu call shows and how it answers.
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
  // Keep the last key of the previous call and start on `selection`
  // instead of starting afresh on item 1. The menu stands where the request
  // says, so each of a program's menus can resume in turn.
  bool resume = false;
  int selection = 1;
};

// How a lightbar_menu call ended: the item the bar was on, and whether it
// was chosen, F1 was pressed, or the space bar in space-select mode. The
// request is left as it was: the answer is only here.
struct [[nodiscard]] MenuResult {
  int selection = 1;
  platform::Key key;  // Enter, "?" for F1, " " for the space bar

  bool chosen() const { return platform::is_char(key, platform::ascii::enter); }
  bool help_asked() const { return key == "?"; }
  bool space_pressed() const { return platform::is_char(key, platform::ascii::space); }
};

// The light-bar menu of a program. It keeps its selection, last key, origin
// and the note of a showing "More information is needed ..." message from
// one call to the next for the program's whole run, as the menus rely on.
class LightbarMenu {
 public:
  LightbarMenu(ScreenWriter& writer, platform::KeySource& keys) : writer_(writer), keys_(keys) {}

  MenuResult run(const MenuRequest& request);

 private:
  void draw_item(const MenuRequest& request, int item, Role role);
  MenuResult leave(const MenuRequest& request, platform::Key key);

  ScreenWriter& writer_;
  platform::KeySource& keys_;
  int selection_ = 1;
  platform::Key last_key_;
  int origin_row_ = 1;
  int origin_col_ = 1;
  int cell_width_ = 75;
  bool message_showing_ = false;
};

}  // namespace vocato
