/*
 * Covers the catalog screen with two fixed blocks of help text and waits for a key. Each block is
 * printed line by line from its top row, so the number of lines in an array decides how far down
 * it reaches. The text overwrites names, marks and entries and nothing here puts them back, which
 * is why the caller draws them again afterwards.
 */
#include "skills/catalog_help.h"

#include <array>
#include <string_view>

namespace vocato::skills {

namespace {

constexpr std::string_view help_row = "HELP HELP HELP HELP HELP HELP HELP HELP HELP HELP";
constexpr std::string_view help_edge = "HELP                                         HELP";

// Rows 2 to 21 at column 3, over the catalog frame.
constexpr std::array<std::string_view, 20> catalog_block{
    help_row,
    help_row,
    help_row,
    help_edge,
    help_edge,
    "HELP - Displays the 300 skills provided on   HELP",
    "HELP   your program disk.                    HELP",
    help_edge,
    "HELP - Displays your special skill catalogs  HELP",
    "HELP   if they are available.                HELP",
    help_edge,
    "HELP - Skills may not be modified in anyway. HELP",
    help_edge,
    "HELP - View the entire catalog by selecting  HELP",
    "HELP   Forward Page and/or Back Page.        HELP",
    help_edge,
    help_edge,
    help_row,
    help_row,
    help_row,
};

constexpr std::string_view user_row = "HELP HELP HELP HELP HE";
constexpr std::string_view user_edge = "HELP                  ";

// Rows 8 to 18 at column 55, over the user-catalog box.
constexpr std::array<std::string_view, 11> user_block{
    user_row,
    user_edge,
    "HELP  Select Update to",
    "HELP enter skills.    ",
    user_edge,
    "HELP  Enter up to 10  ",
    "HELP skills per person",
    user_edge,
    user_edge,
    user_edge,
    user_row,
};

// Checked at compile time, because a line one character short would leave part of the screen
// beneath showing through. With 49 characters from column 3 the left block ends at column 51,
// inside the frame's right edge at 53; with 22 from column 55 the right one ends at 76, inside the
// edge at 78.
template <std::size_t N>
constexpr bool all_of_width(const std::array<std::string_view, N>& lines, std::size_t width) {
  for (const std::string_view line : lines) {
    if (line.size() != width) return false;
  }
  return true;
}
static_assert(all_of_width(catalog_block, 49));
static_assert(all_of_width(user_block, 22));

}  // namespace

void show_catalog_help(Toolkit& toolkit) {
  toolkit.clear_row(23);
  int row = 2;
  for (const std::string_view line : catalog_block) toolkit.print_at(row++, 3, line);
  row = 8;
  for (const std::string_view line : user_block) toolkit.print_at(row++, 55, line);
  toolkit.wait_any_key(23);
}

}  // namespace vocato::skills
