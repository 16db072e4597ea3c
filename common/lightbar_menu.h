#pragma once

#include <string>
#include <vector>

#include "common/screen_writer.h"
#include "platform/keys.h"

namespace vocato {

class HelpTextFile;

// One item of a light-bar menu.
struct MenuItem {
  std::string label;
  // The upper-case letter that chooses the item at once; 0 for none.
  char hot_letter = 0;
  // An item not available yet is shown in the unavailable colours with
  // "More information is needed ..." and cannot be chosen.
  bool available = true;
};

// The keys that choose besides the arrows and Enter.
enum class MenuKeys {
  // An available item's hot letter chooses it at once; "*" moves the bar to
  // the first item not available, to show why it cannot be chosen.
  hot_letters,
  // Only the arrows and Enter act; every item is available.
  arrows_only,
  // The space bar returns the highlighted item; every item is available.
  space_bar,
};

// What one lightbar_menu call shows and how it answers.
struct MenuRequest {
  std::vector<MenuItem> items;
  MenuKeys keys = MenuKeys::hot_letters;
  int top_row = 1;
  int left_col = 1;
  bool vertical = false;
  bool show_help_line = false;  // needs `help`
  const HelpTextFile* help = nullptr;
  bool allow_f1 = false;
  bool paging = false;  // PgDn acts as "F", PgUp as "B"
  // Start on `selection` instead of afresh on item 1. The menu stands where
  // the request says, so each of a program's menus can resume in turn.
  bool resume = false;
  int selection = 1;
};

// A column of items, item k on row top_row + k from `left_col`.
MenuRequest vertical_list(std::vector<MenuItem> items, int top_row, int left_col);
// A row of items in equal cells on `row` from column 2, under a screen.
MenuRequest command_line(std::vector<MenuItem> items, int row);

// Items chosen by the first letter of their labels, all available.
std::vector<MenuItem> lettered_items(const std::vector<std::string>& labels);
// Items without hot letters, for a menu of arrows_only or space_bar keys.
std::vector<MenuItem> plain_items(const std::vector<std::string>& labels);

// How a lightbar_menu call ended.
enum class MenuEnd { chosen, help_asked, space_pressed };

// The item the bar was on and how the menu was left. The request is left as
// it was: the answer is only here.
struct [[nodiscard]] MenuResult {
  int selection = 1;
  MenuEnd end = MenuEnd::chosen;

  bool chosen() const { return end == MenuEnd::chosen; }
  bool help_asked() const { return end == MenuEnd::help_asked; }
  bool space_pressed() const { return end == MenuEnd::space_pressed; }
};

// The light-bar menu of a program. It keeps its selection, origin and the
// note of a showing "More information is needed ..." message from one call
// to the next for the program's whole run, as the menus rely on.
class LightbarMenu {
 public:
  LightbarMenu(ScreenWriter& writer, platform::KeySource& keys) : writer_(writer), keys_(keys) {}

  MenuResult run(const MenuRequest& request);

 private:
  void draw_item(const MenuRequest& request, int item, Role role);
  MenuResult leave(const MenuRequest& request, MenuEnd end);

  ScreenWriter& writer_;
  platform::KeySource& keys_;
  int selection_ = 1;
  int origin_row_ = 1;
  int origin_col_ = 1;
  int cell_width_ = 75;
  bool message_showing_ = false;
};

}  // namespace vocato
