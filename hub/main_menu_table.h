#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vocato::hub {

// One entry of the main menu: the item text, the program it hands over to
// and the disk that holds that program.
struct MenuEntry {
  std::string_view text;
  std::string_view program;
  std::string_view disk;
};

inline constexpr std::array<MenuEntry, 7> main_menu_entries{{
    {"Add/Update<", "CVENTRY", "#1"},
    {"Print/Display Resume", "CVBUILD", "#1"},
    {"Skills Catalog", "CVSKILLS", "#1"},
    {"New Name/Catalog", "CVSETUP", "#1"},
    {"Delete<", "     ", "#1"},
    {"Help", "CVGUIDE", "#1"},
    {"Quit", "", " "},
}};

inline constexpr int new_name_item = 4;
inline constexpr int delete_item = 5;
inline constexpr int quit_item = static_cast<int>(main_menu_entries.size());

// Hot letters by the state of the person's data.
inline constexpr std::string_view hot_letters_with_history = "APSNDHQ";
inline constexpr std::string_view hot_letters_without_history = "A*SNDHQ";
inline constexpr std::string_view hot_letters_after_delete = "***N*HQ";

// The item texts shown: a text ending in "<" loses it and gets a space and
// the person's name.
std::vector<std::string> main_menu_items(std::string_view person_name);

}  // namespace vocato::hub
