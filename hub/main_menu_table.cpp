/*
 * Builds the rows of the main menu from main_menu_entries, putting in the person's name where an
 * entry asks for it and marking whether each row can be chosen.
 */
#include "hub/main_menu_table.h"

#include <string>

namespace vocato::hub {

namespace {

bool available(int item, PersonData data) {
  switch (data) {
    case PersonData::has_history:
      return true;
    case PersonData::no_history:
      return item != print_item;
    case PersonData::deleted:
      return item == new_name_item || item == help_item || item == quit_item;
  }
  return true;
}

}  // namespace

std::vector<MenuItem> main_menu_items(std::string_view person_name, PersonData data) {
  std::vector<MenuItem> items;
  int item = 0;
  for (const MenuEntry& entry : main_menu_entries) {
    std::string text(entry.text);
    if (!text.empty() && text.back() == '<') {
      text.pop_back();
      text += " ";
      text += person_name;
    }
    // The increment comes before the call, so items count from 1 and match print_item = 2.
    items.push_back(MenuItem{std::move(text), entry.hot_letter, available(++item, data)});
  }
  return items;
}

}  // namespace vocato::hub
