/*
 * Lets the user settle which résumé sections are written and in which order. An outer loop draws
 * the labels, offers the format's own order, a new order or quitting, and repeats until an order
 * is confirmed. A new order grows like a stack: sections take places 1, 2, 3 in turn, and only the
 * latest can be taken back. The highlighted entries live in the caller's MenuPlaces, so both menus
 * reopen where they were left.
 */
#include "compose/section_screen.h"

#include <algorithm>
#include <string>

#include "common/text.h"
#include "records/help_text_record.h"

namespace vocato::compose {

namespace {

constexpr int label_col = 22;
constexpr int place_col = 17;

// Sections count from 1, so section 1 stands on row 8.
int label_row(int section) {
  return 7 + section;
}

void draw(Toolkit& tk, const ResumeFormat& format) {
  tk.print_at(1, 49, format.title);
  tk.print_at(3, 1, "Choose information to include in your Resume:");
  for (std::size_t s = 1; s <= format.sections.size(); ++s) {
    tk.print_at(label_row(static_cast<int>(s)), label_col,
                " " + std::string(format.sections[s - 1].label));
  }
}

void blank_place(Toolkit& tk, int section) {
  tk.print_at(label_row(section), place_col, "  ", Role::current, LineEnd::no);
}

// "Create a new order": the space bar gives the highlighted section the
// next place, or takes the last place back; Enter ends the choosing.
std::vector<int> create_order(Toolkit& tk, const ResumeFormat& format, MenuPlaces& places) {
  const int n = static_cast<int>(format.sections.size());
  std::vector<int> order(static_cast<std::size_t>(n), 0);
  MenuRequest labels = vertical_list({}, 7, label_col);
  for (const ResumeSection& section : format.sections) {
    labels.items.push_back(MenuItem{std::string(section.label)});
  }
  labels.keys = MenuKeys::space_bar;
  int k = 1;
  while (k <= n) {
    tk.print_at(20, 2, "Move lightbar and hit the SPACEBAR to select section #", Role::emphasis,
                LineEnd::no);
    tk.print(number_text(k), Role::current, LineEnd::no);
    tk.print(" of your resume.");
    if (k == 1) {
      tk.print_at(21, 2, std::string(77, ' '));
    } else {
      tk.print_at(21, 2, "Or, go back to selected section #", Role::emphasis, LineEnd::no);
      tk.print(number_text(k - 1), Role::current, LineEnd::no);
      tk.print(" and hit the SPACEBAR to unselect.");
    }
    labels.resume = true;
    labels.selection = places.section_label;
    const MenuResult result = tk.lightbar_menu(labels);
    // Kept at once, so the light bar is still on this label in the next pass.
    places.section_label = result.selection;
    if (!result.space_pressed()) break;  // Enter: the places from k on stay empty
    const int chosen = result.selection;
    const auto place = [&](int i) -> int& { return order[static_cast<std::size_t>(i - 1)]; };
    // With sections 3 and 1 placed, k is 3: the space bar on section 1 empties place 2 and k goes
    // back to 2.
    if (k > 1 && place(k - 1) == chosen) {
      blank_place(tk, chosen);
      if (k <= n) place(k) = 0;
      place(k - 1) = 0;
      --k;
      continue;
    }
    // A section placed before the latest one is ignored here; the later ones have to be taken back
    // first.
    if (std::find(order.begin(), order.begin() + (k - 1), chosen) != order.begin() + (k - 1))
      continue;
    place(k) = chosen;
    tk.print_at(label_row(chosen), place_col, number_text(k), Role::emphasis, LineEnd::no);
    ++k;
  }
  // The vector has one entry per section of the format, with 0 in the places left unfilled.
  return order;
}

}  // namespace

std::optional<std::vector<int>> choose_sections(Toolkit& tk, const ResumeFormat& format,
                                                const HelpTextFile& help, MenuPlaces& places) {
  const int n = static_cast<int>(format.sections.size());
  for (;;) {
    draw(tk, format);
    MenuRequest menu =
        command_line(lettered_items({"Use the order below", "Create a new order", "Quit"}), 4);
    menu.allow_f1 = true;
    menu.resume = true;
    menu.selection = places.order_choice;
    const MenuResult chosen = tk.lightbar_menu(menu);
    places.order_choice = chosen.selection;
    if (chosen.help_asked()) {
      show_help(tk, help, records::resume_help_page::section_screen, 1, 22);
      // draw() prints over what is there and clears nothing, so the help page has to go first.
      tk.clear_screen();
      continue;
    }
    if (chosen.selection == 3) return std::nullopt;
    std::vector<int> order(static_cast<std::size_t>(n), 0);
    if (chosen.selection == 1) {
      for (int i = 1; i <= n; ++i) order[static_cast<std::size_t>(i - 1)] = i;
    } else {
      order = create_order(tk, format, places);
    }
    for (const int row : {20, 21, 22}) tk.clear_row(row);
    tk.print_at(23, 30, "Are you sure? [Y/N]: ", Role::current, LineEnd::no);
    const std::string answer = tk.input_field(23, 51, 1, "Y\\N\\");
    tk.clear_row(23);
    if (answer == "Y") return order;
    // draw() leaves this column alone, so without this step the numbers of the rejected order
    // would stay beside the labels.
    for (int s = 1; s <= n; ++s) blank_place(tk, s);
  }
}

}  // namespace vocato::compose
