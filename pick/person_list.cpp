/*
 * Lists the person files of the data drive in a box and lets the user pick one, start a new one or
 * leave. Each round makes the list afresh, draws it, asks for a command and then for an entry; a
 * person whose header cannot be read leads to another round. New File, when offered, is the last
 * entry and is recognised by its position.
 */
#include "pick/person_list.h"

#include <string>
#include <vector>

#include "pick/disk_services.h"
#include "pick/new_name_dialogue.h"
#include "pick/person_header.h"
#include "pick/screen_rows.h"
#include "records/person_files.h"

namespace vocato::pick {

namespace {

constexpr std::size_t max_persons = 10;
const std::string new_file_entry = "New File";

// The names of the .DMO files, at most ten; "New File" follows only while
// the disk has room for another person.
std::vector<std::string> person_entries(ProgramContext& ctx) {
  std::vector<std::string> entries =
      list_files(ctx, ctx.session.data_drive,
                 "." + std::string(records::extension_of(records::PersonFile::header)));
  // Nine files give ten entries, the last being New File; ten or more give ten names and no New
  // File. The list therefore has at least one entry, which select_person needs for back().
  if (entries.size() >= max_persons) {
    entries.resize(max_persons);
  } else {
    entries.push_back(new_file_entry);
  }
  return entries;
}

void show_list(Toolkit& tk, const std::vector<std::string>& entries, bool disk_full) {
  tk.set_frame();
  tk.draw_box(1, 2, 15, 30);
  tk.set_normal();
  if (disk_full) {
    tk.print_at(23, 9, " Maximum files on disk. Choose any existing file or see GUIDE. ",
                Role::emphasis);
  }
  tk.print_at(1, 5, "Filenames:", Role::bar);
  for (std::size_t k = 1; k <= entries.size(); ++k) {
    tk.print_at(3 + static_cast<int>(k), 10, " " + entries[k - 1] + " ");
  }
}

// The command line; false for "Quit to DOS".
bool command_line(Toolkit& tk) {
  // The inner call passes menu items and a number, so it reaches another overload of command_line,
  // not this function.
  const MenuRequest menu = command_line(lettered_items({"Select a filename", "Quit to DOS"}), 17);
  if (tk.lightbar_menu(menu).selection == 2) return false;
  tk.print_at(17, 2, blank_line);
  return true;
}

void show_list_help(Toolkit& tk) {
  clear_rows(tk, 17, 21);
  tk.print_at(19, 3,
              std::string("Move the light bar using the ") + pc::arrow_up + " and " +
                  pc::arrow_down + " arrow keys. Hit the RETURN key to");
  tk.print_at(20, 3, "select the highlighted file. If `New File' is the only option displayed,");
  tk.print_at(21, 3, "your disk is empty and you must select `New File' to begin a resume.");
}

int choose_entry(Toolkit& tk, const std::vector<std::string>& entries) {
  MenuRequest menu = vertical_list(plain_items(entries), 3, 10);
  menu.keys = MenuKeys::arrows_only;
  return tk.lightbar_menu(menu).selection;
}

}  // namespace

PersonChoice select_person(ProgramContext& ctx) {
  Toolkit& tk = ctx.toolkit;
  for (;;) {
    const std::vector<std::string> entries = person_entries(ctx);
    const bool new_file_offered = entries.back() == new_file_entry;
    show_list(tk, entries, !new_file_offered);
    if (!command_line(tk)) {
      tk.clear_screen();
      ctx.end_run();
    }
    show_list_help(tk);
    const auto k = static_cast<std::size_t>(choose_entry(tk, entries));
    // The selection counts from 1: with three persons and New File, 4 opens the dialogue and 2
    // means entries[1].
    if (new_file_offered && k == entries.size()) return new_name_dialogue(ctx, entries);

    // Must be set before read_person_header, which builds the name of the file from the session.
    ctx.session.file_name = entries[k - 1];
    if (const auto header = read_person_header(ctx)) {
      ctx.session.person_name = header->person_name();
      return PersonChoice{*header, false};
    }
    // The person's file could not be read: the list is made again.
    tk.clear_screen();
  }
}

}  // namespace vocato::pick
