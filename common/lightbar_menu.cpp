#include "common/lightbar_menu.h"

#include "common/help_text.h"
#include "common/prompts.h"
#include "common/text.h"
#include "records/letter_case.h"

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

void LightbarMenu::draw_item(const MenuRequest& request, int item, Role role) {
  const std::string& text = request.items[static_cast<std::size_t>(item - 1)];
  int row = origin_row_ + item;
  int col = origin_col_;
  int pad = 1;
  if (!request.vertical) {
    row = origin_row_;
    col = origin_col_ + (item - 1) * cell_width_;
    pad = (cell_width_ - static_cast<int>(text.size())) / 2;
    if (pad < 0) pad = 0;
  }
  const std::string spaces(static_cast<std::size_t>(pad), ' ');
  writer_.print_at(row, col, spaces + text + spaces, role);
}

MenuResult LightbarMenu::leave(const MenuRequest& request, platform::Key key) {
  last_key_ = key;
  if (request.allow_f1) {
    writer_.print_at(24, 60, std::string(16, ' '), Role::emphasis, LineEnd::no);
    writer_.home_cursor();
  }
  return MenuResult{selection_, std::move(key)};
}

MenuResult LightbarMenu::run(const MenuRequest& request) {
  const int n = static_cast<int>(request.items.size());
  cell_width_ = 75 / n;
  if (request.resume) {
    selection_ = request.selection;
    // A kept Enter would accept at once and the menu could never be used again.
    if (last_key_ == enter_key) last_key_.clear();
  } else {
    selection_ = 1;
    last_key_.clear();
  }
  // A resuming caller passes the position of its previous call, so the
  // origin is always the request's: a program can then resume each of its
  // menus in turn, with other menus called in between.
  origin_row_ = request.top_row;
  origin_col_ = request.left_col;
  if (selection_ < 1 || selection_ > n) selection_ = 1;

  // Step 2: every item in the current colours.
  for (int i = 1; i <= n; ++i) draw_item(request, i, Role::current);
  if (request.allow_f1) {
    writer_.print_at(24, 65, "F1 for HELP", Role::emphasis, LineEnd::no);
    writer_.home_cursor();
  }

  for (;;) {
    if (last_key_ == enter_key) {
      // Accepting: an unavailable item keeps the menu open.
      if (available(request, selection_)) break;
      last_key_.clear();
    }
    if (request.show_help_line && request.help != nullptr) {
      writer_.print_at(22, 2, request.help->line(20 * selection_ - 19));
    }
    if (available(request, selection_)) {
      draw_item(request, selection_, Role::bar);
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

    bool handled = false;
    while (!handled) {
      platform::Key key = next_key(writer_, keys_);
      handled = true;
      if (is_extended(key, scan::f1)) {
        if (request.allow_f1) return leave(request, "?");
        handled = false;
        continue;
      }
      if (key == enter_key) {
        last_key_ = key;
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
        draw_item(request, selection_, Role::current);
        selection_ += (up || left) ? -1 : 1;
        if (selection_ == 0) selection_ = n;
        if (selection_ == n + 1) selection_ = 1;
        last_key_ = key;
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
      if (request.hot_letters == " ") return leave(request, " ");
      const int chosen = static_cast<int>(p) + 1;
      // The bar stays where it is when the menu is left at once; only an
      // item that cannot be chosen takes it over, so one bar shows.
      if (chosen != selection_ && !available(request, chosen)) {
        draw_item(request, selection_, Role::current);
      }
      selection_ = chosen;
      last_key_ = enter_key;
      break;
    }
  }
  return leave(request, enter_key);
}

}  // namespace vocato
