#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/lightbar_menu.h"
#include "common/program_names.h"

namespace vocato::hub {

// One entry of the main menu: the item text, its hot letter, the program it
// hands over to and the disk that holds that program.
struct MenuEntry {
  std::string_view text;
  char hot_letter;
  std::string_view program;
  std::string_view disk;
};

inline constexpr std::array<MenuEntry, 7> main_menu_entries{{
    {"Add/Update<", 'A', program_names::entry, "#1"},
    {"Print/Display Resume", 'P', program_names::compose, "#1"},
    {"Skills Catalog", 'S', program_names::skills, "#1"},
    {"New Name/Catalog", 'N', program_names::setup, "#1"},
    {"Delete<", 'D', "     ", "#1"},
    {"Help", 'H', program_names::guide, "#1"},
    {"Quit", 'Q', "", " "},
}};

inline constexpr int print_item = 2;
inline constexpr int new_name_item = 4;
inline constexpr int delete_item = 5;
inline constexpr int help_item = 6;
inline constexpr int quit_item = static_cast<int>(main_menu_entries.size());

// The state of the person's data, which decides the items available.
enum class PersonData {
  has_history,  // every item
  no_history,   // all but the résumé
  deleted,      // only a new name, help and quit
};

// The items shown: a text ending in "<" loses it and gets a space and the
// person's name.
std::vector<MenuItem> main_menu_items(std::string_view person_name, PersonData data);

}  // namespace vocato::hub
