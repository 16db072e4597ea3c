/*
 * Saves or drops the session's changes and tells the caller which happened. The menu loops until a
 * choice settles the matter; save_changes also serves callers that save without showing the menu
 * first.
 */
#include "entry/save_abort_menu.h"

#include "common/failure_cause.h"
#include "common/text.h"
#include "entry/menu_screen.h"

namespace vocato::entry {

namespace {

constexpr int save_abort_help_page = 7;

void draw_save_abort(Toolkit& tk) {
  draw_menu_box(tk, {6, 4, 17, 76, 31, " Save/Abort Menu "});
}

}  // namespace

bool save_changes(EntryRun& run) {
  Toolkit& tk = run.toolkit();
  tk.print_at(23, 30, "working ...", Role::emphasis, LineEnd::no);
  tk.flush();
  const std::optional<history::FileFailure> failure =
      save_session(run.session(), run.files(), run.key_fields());
  tk.clear_row(23);
  if (!failure) return true;
  // Drawn here as well, because end_present_position saves without this menu on the screen.
  draw_save_abort(tk);
  tk.print_at(19, 6,
              "The changes were not saved: " + failure->file_name + ": " +
                  failure_cause(failure->error_number) + ".",
              Role::emphasis);
  tk.print_at(20, 6, "Your files are as they were. Make room or ready the drive, then Save.");
  return false;
}

SaveAbortChoice run_save_abort_menu(EntryRun& run) {
  Toolkit& tk = run.toolkit();
  MenuRequest request =
      vertical_list(lettered_items(run.menu_items(records::section::save_abort_menu)), 10, 15);
  request.allow_f1 = true;
  draw_save_abort(tk);
  for (;;) {
    const MenuResult result = tk.lightbar_menu(request);
    request.resume = true;
    request.selection = result.selection;
    if (result.help_asked()) {
      run.show_help_page(save_abort_help_page);
      // The help page has replaced the menu, so the box is drawn again before the loop resumes on
      // the same item.
      draw_save_abort(tk);
      continue;
    }
    switch (result.selection) {
      case 1:
        // The break leaves only the switch, so a failed save returns to the menu.
        if (!save_changes(run)) break;
        run.ctx().session.main_menu_message =
            "Changes saved for " + trimmed_right(run.person_name()) + ".";
        return SaveAbortChoice::saved;
      case 2:
        return SaveAbortChoice::more_changes;
      // Abort and any other selection land here; clearing the message keeps an earlier one from
      // showing.
      default:
        abort_session(run.session());
        run.ctx().session.main_menu_message.clear();
        return SaveAbortChoice::aborted;
    }
  }
}

}  // namespace vocato::entry
