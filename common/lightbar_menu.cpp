/*
 * Shows a menu and moves a bar over it until a key chooses an item or leaves. Callers shape a
 * request with the builder functions; run() draws the items, then repeats two steps: show the
 * state of the selected item, and read keys until one changes something. Enter and hot letters
 * only mark the item as accepted, and the top of the loop decides whether it may be chosen. The
 * selection and the note of a showing message live in the object and outlast a call.
 */
#include "common/lightbar_menu.h"

#include "common/help_text.h"
#include "common/prompts.h"
#include "common/text.h"
#include "records/letter_case.h"

namespace vocato {

namespace {

using platform::is_extended;
namespace scan = platform::scan;

// The key that moves the bar to an item not available.
constexpr char unavailable_key = '*';

// Whether item `selection` may be chosen.
bool available(const MenuRequest& request, int selection) {
  // Only a hot-letter menu looks at the flag; with the other key sets an item marked unavailable
  // can still be chosen.
  return request.keys != MenuKeys::hot_letters ||
         request.items[static_cast<std::size_t>(selection - 1)].available;
}

// The first item that `letter` (upper case) stands for, 0 when none.
int item_of_letter(const MenuRequest& request, char letter) {
  // An unavailable item answers to "*" instead of its own letter, so its letter finds nothing or a
  // later item that shares it.
  for (std::size_t k = 0; k < request.items.size(); ++k) {
    const MenuItem& item = request.items[k];
    const char key = item.available ? item.hot_letter : unavailable_key;
    if (key != 0 && key == letter) return static_cast<int>(k) + 1;
  }
  return 0;
}

}  // namespace

MenuRequest vertical_list(std::vector<MenuItem> items, int top_row, int left_col) {
  MenuRequest request;
  request.items = std::move(items);
  request.top_row = top_row;
  request.left_col = left_col;
  request.vertical = true;
  return request;
}

MenuRequest command_line(std::vector<MenuItem> items, int row) {
  MenuRequest request;
  request.items = std::move(items);
  request.top_row = row;
  request.left_col = 2;
  return request;
}

std::vector<MenuItem> lettered_items(const std::vector<std::string>& labels) {
  std::vector<MenuItem> items;
  items.reserve(labels.size());
  for (const std::string& label : labels) {
    // The letter is taken as written, while run() compares in upper case, so a label that starts
    // with a small letter is not reached by it. An empty label gets no letter.
    items.push_back(MenuItem{label, label.empty() ? '\0' : label.front()});
  }
  return items;
}

std::vector<MenuItem> plain_items(const std::vector<std::string>& labels) {
  std::vector<MenuItem> items;
  items.reserve(labels.size());
  for (const std::string& label : labels) items.push_back(MenuItem{label});
  return items;
}

void LightbarMenu::draw_item(const MenuRequest& request, int item, Role role) {
  const std::string& text = request.items[static_cast<std::size_t>(item - 1)].label;
  int row = origin_row_ + item;
  int col = origin_col_;
  int pad = 1;
  if (!request.vertical) {
    row = origin_row_;
    col = origin_col_ + (item - 1) * cell_width_;
    // With three items a cell is 25 wide: "Update" gets (25 - 6) / 2 = 9 blanks on each side, 24
    // columns in all, and the cell's last column stays unwritten.
    pad = (cell_width_ - static_cast<int>(text.size())) / 2;
    // A label wider than its cell would give a negative count, which turns into a huge size in the
    // cast below.
    if (pad < 0) pad = 0;
  }
  const std::string spaces(static_cast<std::size_t>(pad), ' ');
  writer_.print_at(row, col, spaces + text + spaces, role);
}

MenuResult LightbarMenu::leave(const MenuRequest& request, MenuEnd end) {
  if (request.allow_f1) {
    // Sixteen blanks from column 60 reach column 75, where "F1 for HELP" ends.
    writer_.print_at(24, 60, std::string(16, ' '), Role::emphasis, LineEnd::no);
    writer_.home_cursor();
  }
  return MenuResult{selection_, end};
}

// Needs at least one item, as 75 is divided by their number.
MenuResult LightbarMenu::run(const MenuRequest& request) {
  const int n = static_cast<int>(request.items.size());
  cell_width_ = 75 / n;
  selection_ = request.resume ? request.selection : 1;
  // A resuming caller passes the position of its previous call, so the
  // origin is always the request's: a program can then resume each of its
  // menus in turn, with other menus called in between.
  origin_row_ = request.top_row;
  origin_col_ = request.left_col;
  if (selection_ < 1 || selection_ > n) selection_ = 1;

  for (int i = 1; i <= n; ++i) draw_item(request, i, Role::current);
  if (request.allow_f1) {
    writer_.print_at(24, 65, "F1 for HELP", Role::emphasis, LineEnd::no);
    writer_.home_cursor();
  }

  bool accepting = false;  // Enter or a hot letter: leave unless the item is not available
  for (;;) {
    if (accepting) {
      if (available(request, selection_)) break;
      accepting = false;
    }
    if (request.show_help_line && request.help != nullptr) {
      writer_.print_at(22, 2, request.help->line(20 * selection_ - 19));
    }
    if (available(request, selection_)) {
      draw_item(request, selection_, Role::bar);
      // The blanks cover columns 5 to 74, and the message starts at 10. The note is checked first
      // so that row 23 is left alone when no message was written.
      if (message_showing_) {
        writer_.print_at(23, 5, std::string(70, ' '));
        message_showing_ = false;
      }
    } else {
      draw_item(request, selection_, Role::unavailable);
      writer_.print_at(23, 10, "More information is needed before this option is available.",
                       Role::emphasis, LineEnd::no);
      writer_.home_cursor();
      message_showing_ = true;
    }

    // A key without effect keeps this inner loop reading, so nothing is redrawn for it.
    bool handled = false;
    while (!handled) {
      platform::Key key = next_key(writer_, keys_);
      handled = true;
      if (is_extended(key, scan::f1)) {
        if (request.allow_f1) return leave(request, MenuEnd::help_asked);
        handled = false;
        continue;
      }
      if (platform::is_char(key, platform::ascii::enter)) {
        accepting = true;
        break;
      }
      if (request.paging) {
        // The key now goes through the hot-letter lookup like a typed one, so it acts only if an
        // item has that letter.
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
        draw_item(request, selection_, Role::current);
        selection_ += (up || left) ? -1 : 1;
        if (selection_ == 0) selection_ = n;
        if (selection_ == n + 1) selection_ = 1;
        break;
      }
      if (request.keys == MenuKeys::space_bar) {
        if (platform::is_char(key, platform::ascii::space)) {
          return leave(request, MenuEnd::space_pressed);
        }
        handled = false;
        continue;
      }
      std::string letter = key;
      to_upper(letter);
      const int chosen = request.keys == MenuKeys::hot_letters && letter.size() == 1
                             ? item_of_letter(request, letter[0])
                             : 0;
      if (chosen == 0) {
        handled = false;
        continue;
      }
      // The bar stays where it is when the menu is left at once; only an
      // item that cannot be chosen takes it over, so one bar shows.
      if (chosen != selection_ && !available(request, chosen)) {
        draw_item(request, selection_, Role::current);
      }
      // For "*" this is an item that cannot be chosen: the check at the top of the loop drops the
      // acceptance, and the pass goes on to show the message.
      selection_ = chosen;
      accepting = true;
      break;
    }
  }
  return leave(request, MenuEnd::chosen);
}

}  // namespace vocato
