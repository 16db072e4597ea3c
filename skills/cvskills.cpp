/*
 * Runs the catalog screen as an endless menu loop. Both catalogs are read once and drawn, then
 * each pass shows the light bar and acts on the command chosen. The skills stay fixed while Update
 * changes the user catalog in memory, and Quit is the command that saves it. Leaving happens
 * through the hand-over after a successful save; when the save fails, the loop goes on with the
 * edits still held.
 */
#include "skills/cvskills.h"

#include "common/program_names.h"
#include "platform/file_commit.h"
#include "skills/catalog_files.h"
#include "skills/catalog_help.h"
#include "skills/catalog_screen.h"
#include "skills/skills_printout.h"
#include "skills/user_catalog_editor.h"
#include "skills/user_catalog_save.h"

namespace vocato::skills {

namespace {

// Counted from 1 in the order of the labels below, because the menu's selection is compared with
// these values; an item's index is therefore its command less one.
enum Command { update = 1, forward_page, back_page, print, quit };

MenuRequest command_menu(long m) {
  MenuRequest request =
      command_line(lettered_items({"Update", "Forward Page", "Back Page", "Print", "Quit"}), 23);
  // The page commands are there only when there is more than one page.
  const bool paged = m > skills_per_page;
  request.items[forward_page - 1].available = paged;
  request.items[back_page - 1].available = paged;
  request.paging = paged;
  request.allow_f1 = true;
  return request;
}

}  // namespace

void run_cvskills(SessionBlock& session, SystemContext& system) {
  ProgramContext ctx(session, system);
  Toolkit& tk = ctx.toolkit;
  tk.clear_screen();
  // What an interrupted save left is finished or undone before the files
  // are read.
  ctx.guard.step(
      [&] { platform::recover_interrupted_commits(ctx.drives(), data_drive_letter(session)); });
  // With skills and data on one drive the first pass has covered both, so a second runs only when
  // the letters differ.
  if (skill_drive_letter(session) != data_drive_letter(session)) {
    ctx.guard.step(
        [&] { platform::recover_interrupted_commits(ctx.drives(), skill_drive_letter(session)); });
  }
  const CatalogSkills skills = read_catalog_skills(ctx);
  UserCatalog catalog = read_user_catalog(ctx);
  const long m = skills.count();
  const int pages = page_count(m);
  int page = 1;

  draw_catalog_frame(tk);
  show_page(tk, skills, page);
  draw_user_panel(tk, catalog);

  const CatalogSkillTest in_catalogs = [&](std::string_view name) {
    return is_catalog_skill(ctx, m, name);
  };
  MenuRequest request = command_menu(m);
  for (bool first = true;; first = false) {
    // The light bar starts on the command chosen last.
    request.resume = !first;
    const MenuResult result = tk.lightbar_menu(request);
    request.selection = result.selection;
    // Handled before the switch: after F1 the selection still names the command under the bar, and
    // falling through would carry that command out.
    if (result.help_asked()) {
      show_catalog_help(tk);
      draw_user_catalog_box(tk, catalog);
      draw_catalog_frame(tk);
      show_page(tk, skills, page);
      continue;
    }
    switch (result.selection) {
      case update:
        tk.clear_row(23);
        edit_user_catalog(tk, catalog, in_catalogs);
        break;
      case forward_page:
        // For m = 0 there are no pages while page stays 1, so neither test (1 < 0, 1 > 1) lets the
        // number move.
        if (page < pages) show_page(tk, skills, ++page);
        break;
      case back_page:
        if (page > 1) show_page(tk, skills, --page);
        break;
      case print:
        print_skills_list(ctx, skills, catalog);
        break;
      case quit:
        tk.clear_row(23);
        tk.print_at(23, 33, "saving...", Role::current, LineEnd::no);
        if (save_user_catalog(ctx, catalog, m)) {
          tk.print_at(23, 33, std::string(9, ' '), Role::current, LineEnd::no);
          ctx.hand_over(program_names::hub);
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace vocato::skills
