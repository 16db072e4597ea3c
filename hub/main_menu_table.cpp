/*
 * Builds the item texts from the menu table, so "Delete<" becomes "Delete Ann Lee" for Ann Lee
 * while unmarked texts are copied unchanged.
 */
#include "hub/main_menu_table.h"

namespace vocato::hub {

std::vector<std::string> main_menu_items(std::string_view person_name) {
  std::vector<std::string> items;
  for (const MenuEntry& entry : main_menu_entries) {
    std::string text(entry.text);
    if (!text.empty() && text.back() == '<') {
      text.pop_back();
      text += " ";
      text += person_name;
    }
    items.push_back(std::move(text));
  }
  return items;
}

}  // namespace vocato::hub
