#include "hub/cvhub.h"

#include <algorithm>
#include <optional>

#include "common/help_text.h"
#include "common/text.h"
#include "hub/main_menu_table.h"
#include "platform/file_commit.h"
#include "records/help_text_record.h"
#include "records/person_files.h"
#include "records/skill_files.h"

namespace vocato::hub {

namespace {

constexpr const char* version = " 1.20 ";
constexpr const char* release_date = "03/31/1988";

void draw_main_screen(ProgramContext& ctx) {
  Toolkit& tk = ctx.toolkit;
  tk.set_frame();
  tk.draw_box(2, 7, 21, 73);
  tk.set_normal();
  tk.print_at(3, 29, "      V o c a t o !      ");
  tk.print_at(5, 36, "Main Menu");
  tk.print_at(4, 19, std::string("Version ") + version + "     Release Date " + release_date,
              Role::emphasis);
  const int name_col = 7 + (62 - static_cast<int>(ctx.session.person_name.size())) / 2;
  tk.print_at(6, name_col, "For " + ctx.session.person_name, Role::emphasis);
}

// Whether the person's history file holds any record. A person whose
// history was never saved has no such file; it is only read, never made.
bool person_has_history(ProgramContext& ctx) {
  if (!ctx.drives().exists(records::person_file_name(
          data_drive_letter(ctx.session), ctx.session.file_name, records::PersonFile::history))) {
    return false;
  }
  bool has_history = false;
  ctx.guard.step([&] {
    const auto file = records::open_person_file(ctx.drives(), data_drive_letter(ctx.session),
                                                ctx.session.file_name, records::PersonFile::history,
                                                platform::OpenMode::input);
    has_history = file.length_bytes() > 0;
  });
  return has_history;
}

void delete_skill_working_files(ProgramContext& ctx) {
  const char drive = skill_drive_letter(ctx.session);
  ctx.delete_files({records::skill_table_file_name(drive), records::skill_index_file_name(drive)});
}

// "Delete" + name: asks, then removes the person's four files with errors
// ignored. Returns true when the files were deleted.
bool delete_person(ProgramContext& ctx) {
  Toolkit& tk = ctx.toolkit;
  bool deleted = false;
  {
    IgnoreErrors ignore;
    TrapScope scope(ctx.guard, ignore);
    tk.set_frame();
    tk.draw_box(15, 18, 17, 47);
    tk.print_at(16, 22, "Are you sure? [Y/N]");
    if (tk.input_field(16, 42, 1, "Y\\N\\") == "Y") {
      ctx.delete_files(
          records::person_file_names(data_drive_letter(ctx.session), ctx.session.file_name));
      deleted = true;
    }
  }
  for (const int row : {15, 16, 17}) tk.print_at(row, 17, std::string(30, ' '));
  return deleted;
}

// The message a program left for the main menu, centred on the message row
// until the next key; it is shown once.
void show_main_menu_message(ProgramContext& ctx) {
  std::string& message = ctx.session.main_menu_message;
  if (message.empty()) return;
  const int col = std::max(1, 40 - static_cast<int>(message.size()) / 2);
  ctx.toolkit.note_until_next_key(23, col, message);
  message.clear();
}

// One visit of the main menu, from the look at the history file to a
// hand-over. Returns when a hand-over failed, so the menu starts over.
void visit_main_menu(ProgramContext& ctx) {
  Toolkit& tk = ctx.toolkit;
  tk.clear_screen();
  const bool has_history = person_has_history(ctx);
  draw_main_screen(ctx);

  std::optional<HelpTextFile> help;
  ctx.guard.step(
      [&] { help.emplace(HelpTextFile::open(ctx.drives(), records::main_menu_help_file_name)); });
  MenuRequest request =
      vertical_list(main_menu_items(ctx.session.person_name,
                                    has_history ? PersonData::has_history : PersonData::no_history),
                    8, 25);
  request.show_help_line = help.has_value();
  request.help = help ? &*help : nullptr;
  request.allow_f1 = true;
  std::optional<int> f1_item;  // once F1 was pressed, the menu resumes there
  show_main_menu_message(ctx);

  for (;;) {
    request.resume = f1_item.has_value();
    if (f1_item) request.selection = *f1_item;
    const MenuResult result = tk.lightbar_menu(request);
    const int item = result.selection;
    if (result.help_asked()) {
      f1_item = item;
      if (help) show_help(tk, *help, item, 2, 23);
      tk.clear_screen();
      draw_main_screen(ctx);
      continue;
    }
    if (item == quit_item || item == new_name_item) {
      tk.clear_screen();
      tk.show_cursor();
      tk.set_normal();
      delete_skill_working_files(ctx);
      if (item == quit_item) ctx.end_run();
    }
    if (item == delete_item) {
      if (delete_person(ctx)) {
        request.items = main_menu_items(ctx.session.person_name, PersonData::deleted);
      }
      continue;
    }
    const MenuEntry& entry = main_menu_entries[static_cast<std::size_t>(item - 1)];
    ctx.disk_error_handler.disk_prompt_name = "System Disk " + std::string(entry.disk);
    help.reset();  // every file is closed before a hand-over
    ctx.hand_over(entry.program);
    return;
  }
}

}  // namespace

void run_cvhub(SessionBlock& session, SystemContext& system) {
  session.menu_reached = 1;
  ProgramContext ctx(session, system);
  // What an interrupted save left is finished or undone before the person's
  // files are looked at.
  ctx.guard.step(
      [&] { platform::recover_interrupted_commits(ctx.drives(), data_drive_letter(ctx.session)); });
  for (;;) visit_main_menu(ctx);
}

}  // namespace vocato::hub
