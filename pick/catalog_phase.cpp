/*
 * Leads from a chosen person to the working skill table. The base set is checked first, then the
 * catalogs on the skill drive are listed and those named in the person's header are marked. The
 * marks in that one list are the shared state: the screen shows them, the selection loop changes
 * them, and the codes given to build_skill_table are read from them at the end.
 */
#include "pick/catalog_phase.h"

#include <array>
#include <string_view>
#include <vector>

#include "pick/catalog_grid.h"
#include "pick/catalog_list.h"
#include "pick/missing_catalog_warning.h"
#include "pick/screen_rows.h"
#include "pick/skill_table_build.h"
#include "records/skill_files.h"

namespace vocato::pick {

namespace {

constexpr int max_marked = 3;

// Tests for the file by opening and closing it as a guarded step. The local trap ignores errors,
// so a failed open makes the step report false and does not bring up the disk prompts.
bool base_set_present(ProgramContext& ctx) {
  IgnoreErrors ignore;
  TrapScope scope(ctx.guard, ignore);
  return ctx.guard.step([&] {
    platform::RecordFile base_set = ctx.drives().open(
        records::base_set_file_name, records::skill_record_length, platform::OpenMode::input);
    base_set.close();
  });
}

// Must not return: catalog_phase goes straight on after calling it, as if the base set were there.
[[noreturn]] void base_set_missing(ProgramContext& ctx) {
  Toolkit& tk = ctx.toolkit;
  tk.clear_screen();
  tk.beep();
  tk.print_at(17, 14, "Vocato! BASESET catalog not on disk. Returning you to DOS.");
  tk.print_at(11, 14, "You must copy the 'BASESET' file onto Vocato! program disk.");
  ctx.end_run_after_message();
}

std::array<int, 3> person_catalog_codes(const PersonChoice& person) {
  return {person.header.catalog_code_value(1), person.header.catalog_code_value(2),
          person.header.catalog_code_value(3)};
}

// Marks the entries the person's header names; warns when fewer are found
// than the header's last used group asks for.
void mark_person_catalogs(ProgramContext& ctx, std::vector<CatalogEntry>& list,
                          const std::array<int, 3>& codes) {
  int k = 0;
  for (CatalogEntry& entry : list) {
    const int v = entry.category->value;
    entry.marked = v == codes[0] || v == codes[1] || v == codes[2];
    if (entry.marked) ++k;
  }
  // The highest used position decides, not the number of codes. Codes {5, 12, 0} ask for 2
  // entries, so finding only catalog 5 gives k = 1 and the warning.
  const int last = codes[2] != 0 ? 3 : codes[1] != 0 ? 2 : codes[0] != 0 ? 1 : 0;
  if (k != last) missing_catalog_warning(ctx, codes);
}

enum class Command { go_on, select, quit };

Command command_line(Toolkit& tk) {
  // The inner command_line is another overload that takes the items and the row, not a recursive
  // call. Any selection other than 2 or 3 counts as Continue.
  const int chosen =
      tk.lightbar_menu(
            command_line(lettered_items({"Continue", "Select catalog(s)", "Quit to DOS"}), 17))
          .selection;
  if (chosen == 3) return Command::quit;
  tk.print_at(17, 2, blank_line);
  return chosen == 2 ? Command::select : Command::go_on;
}

void show_selection_help(Toolkit& tk) {
  clear_rows(tk, 16, 23);
  tk.print_at(19, 3, "You may append up to three catalogs to your skills set. Selected catalogs");
  tk.print_at(20, 3, "are identified by an `*'. If you are updating an existing file, keep the");
  tk.print_at(21, 3, "same catalogs that you used in the initial creation (they are automatically");
  tk.print_at(22, 3, "identified with an `*').");
}

// The light bar over fewer than 10 catalogs, SPACE returning the highlighted one.
class CatalogMenu {
 public:
  // The items follow the order of the list, so the menu's selection n means list entry n - 1.
  CatalogMenu(Toolkit& toolkit, const std::vector<CatalogEntry>& list)
      : toolkit_(toolkit), menu_(vertical_list({}, 2, 37)) {
    menu_.keys = MenuKeys::space_bar;
    for (const CatalogEntry& entry : list)
      menu_.items.push_back(MenuItem{std::string(entry.category->name)});
  }

  // Like CatalogGrid::choose: the key is the space bar or Enter.
  int choose(platform::Key& key) {
    const MenuResult result = toolkit_.lightbar_menu(menu_);
    menu_.resume = true;  // the highlight keeps its place
    menu_.selection = result.selection;
    // Reporting the key this way lets selection_loop treat the menu and the grid alike.
    key = platform::char_key(result.space_pressed() ? platform::ascii::space
                                                    : platform::ascii::enter);
    return result.selection;
  }

 private:
  Toolkit& toolkit_;
  MenuRequest menu_;
};

void selection_loop(Toolkit& tk, const CatalogLayout& layout, std::vector<CatalogEntry>& list) {
  int k = 0;
  // The person's own catalogs are marked already and count toward the limit of three.
  for (const CatalogEntry& entry : list) k += entry.marked ? 1 : 0;
  // Both choosers live outside the loop because each remembers its highlight between calls.
  CatalogMenu menu(tk, list);
  CatalogGrid grid(tk, layout, list);
  for (;;) {
    tk.print_at(17, 2,
                "Highlight desired catalog(s) and hit SPACEBAR to select. RETURN ends process.");
    platform::Key key;
    const int j = layout.count < 10 ? menu.choose(key) : grid.choose(key);
    // Any key but the space bar ends the selection and keeps the marks as they stand.
    if (!platform::is_char(key, platform::ascii::space)) return;
    CatalogEntry& entry = list[static_cast<std::size_t>(j - 1)];
    if (entry.marked) {
      entry.marked = false;
      --k;
    } else if (k < max_marked) {
      entry.marked = true;
      ++k;
    } else {
      // With three marked, a fourth is ignored without a redraw; the user has to unmark one first.
      continue;
    }
    show_catalog_mark(tk, layout, list, j);
  }
}

// Codes come out in list order, not in the order the user marked them. The size test keeps the
// limit here too, as mark_person_catalogs counts its marks but does not cap them.
std::vector<std::string_view> marked_codes(const std::vector<CatalogEntry>& list) {
  std::vector<std::string_view> codes;
  for (const CatalogEntry& entry : list) {
    if (entry.marked && codes.size() < max_marked) codes.push_back(entry.category->catalog_code);
  }
  return codes;
}

}  // namespace

void catalog_phase(ProgramContext& ctx, PersonChoice& person) {
  Toolkit& tk = ctx.toolkit;
  if (!base_set_present(ctx)) base_set_missing(ctx);

  std::vector<CatalogEntry> list = catalog_list(ctx);
  const std::array<int, 3> codes = person_catalog_codes(person);
  // With no catalogs there is nothing to choose, so the table is built without any. The warning
  // appears only when the header names at least one; codes {0, 0, 0} go straight to the build.
  if (list.empty()) {
    if (codes[0] + codes[1] + codes[2] != 0) missing_catalog_warning(ctx, codes);
    build_skill_table(ctx, person, {});
    return;
  }

  tk.set_frame();
  tk.draw_box(1, 32, 15, 78);
  tk.set_normal();
  tk.print_at(1, 35, "Available Catalogs:", Role::bar);
  // Marking comes before show_catalog_list, which draws the marks.
  mark_person_catalogs(ctx, list, codes);

  const CatalogLayout layout(static_cast<int>(list.size()));
  clear_rows(tk, 16, 23);
  show_catalog_list(tk, layout, list);

  switch (command_line(tk)) {
    case Command::quit:
      tk.clear_screen();
      // The case has no break because the run ends here; control coming back would run on into the
      // selection.
      ctx.end_run();
    case Command::select:
      show_selection_help(tk);
      selection_loop(tk, layout, list);
      break;
    case Command::go_on:
      break;
  }
  // Continue arrives here with the header's marks unchanged, Select with the edited ones.
  build_skill_table(ctx, person, marked_codes(list));
}

}  // namespace vocato::pick
