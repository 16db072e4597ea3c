/*
 * Shows a warning on rows 16 to 23 that names the person and three catalog files, then asks
 * whether to end the run or carry on. It takes the person's name from the session, so the person
 * must have been chosen first.
 */
#include "pick/missing_catalog_warning.h"

#include <string>

#include "common/text.h"
#include "pick/screen_rows.h"
#include "records/skill_files.h"

namespace vocato::pick {

namespace {

// The person's name and the three catalog codes as files, each code after
// one blank (" 5.SKL, 12.SKL, and  0.SKL.").
std::string missing_catalog_line(const std::string& person_name, const std::array<int, 3>& codes) {
  const auto file = [&](std::size_t i) {
    return records::catalog_base_name(number_text(codes[i]));
  };
  return "         " + person_name + "'s data: " + file(0) + "," + file(1) + ", and " + file(2) +
         ".";
}

}  // namespace

void missing_catalog_warning(ProgramContext& ctx, const std::array<int, 3>& codes) {
  Toolkit& tk = ctx.toolkit;
  clear_rows(tk, 16, 23);
  tk.beep();
  tk.print_at(16, 1, "WARNING: The following catalogs were used to enter");
  tk.print_at(17, 1, missing_catalog_line(ctx.session.person_name, codes));
  tk.print_at(18, 1, "         Some or all of these are missing from the disk in the SKILL DRIVE.");
  tk.print_at(19, 1,
              "You may (1) Exit to DOS and copy these files onto the disk in the SKILL DRIVE");
  tk.print_at(20, 1, "     or (2) Continue and enter data BUT any skills from the missing");
  tk.print_at(21, 1, "            catalogs will appear as '** INVALID  SKILL **'.");
  tk.print_at(23, 10, "Enter your choice (1 or 2): ", Role::current, LineEnd::no);
  // The prompt has 28 characters from column 10, so the one-character field starts at 38, right
  // behind it. Only the answer 1 ends the run; whatever else the field returns counts as continue.
  if (tk.input_field(23, 38, 1, "1\\2\\") == "1") {
    tk.clear_screen();
    ctx.end_run();
  }
  clear_rows(tk, 16, 23);
}

}  // namespace vocato::pick
