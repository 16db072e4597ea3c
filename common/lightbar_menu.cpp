#include "common/help_text.h"
#include "common/text.h"
#include "common/toolkit.h"

namespace vocato {

namespace {

using platform::is_extended;
namespace scan = platform::scan;

const platform::Key enter_key = platform::char_key(platform::ascii::enter);

// Whether item `selection` may be chosen under `hot_letters`.
bool available(const MenuRequest& request, int selection) {
  if (request.hot_letters.empty() || request.hot_letters == " ") return true;
  const std::string& item = request.items[static_cast<std::size_t>(selection - 1)];
  return !item.empty() && request.hot_letters.find(item[0]) != std::string::npos;
}

}  // namespace

void Toolkit::draw_menu_item(const MenuRequest& request, int item, Role role) {
  const std::string& text = request.items[static_cast<std::size_t>(item - 1)];
  int row = menu_.origin_row + item;
  int col = menu_.origin_col;
  int pad = 1;
  if (!request.vertical) {
    row = menu_.origin_row;
    col = menu_.origin_col + (item - 1) * menu_.cell_width;
    pad = (menu_.cell_width - static_cast<int>(text.size())) / 2;
    if (pad < 0) pad = 0;
  }
  const std::string spaces(static_cast<std::size_t>(pad), ' ');
  print_at(row, col, spaces + text + spaces, role);
}

void Toolkit::lightbar_menu(MenuRequest& request) {
  const int n = static_cast<int>(request.items.size());
  menu_.cell_width = 75 / n;
  if (request.resume) {
    menu_.selection = request.selection;
    // A kept Enter would accept at once and the menu could never be used again.
    if (menu_.last_key == enter_key) menu_.last_key.clear();
  } else {
    menu_.selection = 1;
    menu_.last_key.clear();
    menu_.origin_row = request.top_row;
    menu_.origin_col = request.left_col;
  }
  if (menu_.selection < 1 || menu_.selection > n) menu_.selection = 1;

  // Step 2: every item in the current colours.
  for (int i = 1; i <= n; ++i) draw_menu_item(request, i, Role::current);
  if (request.allow_f1) {
    print_at(24, 65, "F1 for HELP", Role::emphasis, LineEnd::no);
    home_cursor();
  }

  for (;;) {
    if (menu_.last_key == enter_key) {
      // Accepting: an unavailable item keeps the menu open.
      if (available(request, menu_.selection)) break;
      menu_.last_key.clear();
    }
    if (request.show_help_line && request.help != nullptr) {
      print_at(22, 2, request.help->line(20 * menu_.selection - 19));
    }
    if (available(request, menu_.selection)) {
      draw_menu_item(request, menu_.selection, Role::bar);
      if (menu_.message_showing) {
        print_at(23, 5, std::string(70, ' '));
        menu_.message_showing = false;
      }
    } else {
      draw_menu_item(request, menu_.selection, Role::unavailable);
      print_at(23, 10, "More information is needed before this option is available.",
               Role::emphasis, LineEnd::no);
      home_cursor();
      menu_.message_showing = true;
    }

    bool handled = false;
    while (!handled) {
      platform::Key key = next_key();
      handled = true;
      if (is_extended(key, scan::f1)) {
        if (request.allow_f1) {
          menu_.last_key = "?";
          request.selection = menu_.selection;
          request.key = "?";
          print_at(24, 60, std::string(16, ' '), Role::emphasis, LineEnd::no);
          home_cursor();
          return;
        }
        handled = false;
        continue;
      }
      if (key == enter_key) {
        menu_.last_key = key;
        break;
      }
      if (request.paging) {
        if (is_extended(key, scan::page_down)) key = "F";
        if (is_extended(key, scan::page_up)) key = "B";
      }
      const bool up = is_extended(key, scan::up);
      const bool down = is_extended(key, scan::down);
      const bool left = is_extended(key, scan::left);
      const bool right = is_extended(key, scan::right);
      if ((!request.vertical && (up || down)) || (request.vertical && (left || right))) {
        handled = false;
        continue;
      }
      if (up || left || down || right) {
        draw_menu_item(request, menu_.selection, Role::current);
        menu_.selection += (up || left) ? -1 : 1;
        if (menu_.selection == 0) menu_.selection = n;
        if (menu_.selection == n + 1) menu_.selection = 1;
        menu_.last_key = key;
        break;
      }
      if (request.hot_letters.empty()) {
        handled = false;
        continue;
      }
      std::string letter = key;
      to_upper(letter);
      const auto p = letter.size() == 1 ? request.hot_letters.find(letter[0]) : std::string::npos;
      if (p == std::string::npos) {
        handled = false;
        continue;
      }
      if (request.hot_letters == " ") {
        request.selection = menu_.selection;
        request.key = " ";
        menu_.last_key = " ";
        if (request.allow_f1) {
          print_at(24, 60, std::string(16, ' '), Role::emphasis, LineEnd::no);
          home_cursor();
        }
        return;
      }
      const int chosen = static_cast<int>(p) + 1;
      // The bar stays where it is when the menu is left at once; only an
      // item that cannot be chosen takes it over, so one bar shows.
      if (chosen != menu_.selection && !available(request, chosen)) {
        draw_menu_item(request, menu_.selection, Role::current);
      }
      menu_.selection = chosen;
      menu_.last_key = enter_key;
      break;
    }
  }
  request.selection = menu_.selection;
  request.key = enter_key;
  if (request.allow_f1) {
    print_at(24, 60, std::string(16, ' '), Role::emphasis, LineEnd::no);
    home_cursor();
  }
}

}  // namespace vocato
