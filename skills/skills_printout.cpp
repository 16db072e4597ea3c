/*
 * Prints the skills as pages of 50 lines, with the skills running down each column before the next
 * begins. After the ready prompt, the title and subtitle are made up once, then each pass prints a
 * page header and a body and moves on by the skills that page could hold. Page 1 gives its third
 * column to the user catalog and so holds 100 skills; later pages hold 150. A Q at a pause ends
 * the loop early, and the closing message on the screen still follows.
 */
#include "skills/skills_printout.h"

#include <optional>
#include <string_view>

#include "common/open_for_reading.h"
#include "common/printing.h"
#include "records/category_table.h"

namespace vocato::skills {

namespace {

constexpr std::string_view ready_message =
    "Please ready your printer...Press 'Q' to quit or any other key to continue...";
constexpr int lines_per_page = 50;
constexpr int field_width = 25;  // the 20-character name and five spaces
constexpr int first_field_col = 3;
constexpr int user_column = 3;  // the user catalog stands in page 1's third column
constexpr int user_heading_lines = 3;

int field_col(int column) {
  // Columns 1, 2 and 3 start at print positions 3, 28 and 53.
  return first_field_col + (column - 1) * field_width;
}

std::optional<records::HeaderRecord> read_header(ProgramContext& ctx) {
  auto file = open_for_reading(ctx, person_file_name(ctx.session, records::PersonFile::header),
                               records::HeaderRecord::size);
  if (!file) return std::nullopt;
  // Filled only once the read has finished, so a read that fails never passes on a half-filled
  // record.
  std::optional<records::HeaderRecord> header;
  ctx.guard.step([&] {
    records::HeaderRecord record;
    record.read_from(*file, 1);
    header = record;
  });
  return header;
}

// The text of line `line` (1-50) in page 1's user-catalog column, if any.
std::optional<std::string> user_column_text(const UserCatalog& catalog, int line) {
  if (line == 1) return "'Users Catalog'";
  if (line == 2) return "---------------";
  const int k = line - user_heading_lines;
  if (k < 1 || k > records::user_catalog_size) return std::nullopt;
  return catalog[static_cast<std::size_t>(k - 1)] + "     ";
}

// The 50 body lines of a page whose first skill is `first` (from 0).
void print_body(GuardedPrinter& printer, const CatalogSkills& skills, long first, int columns,
                const UserCatalog* catalog) {
  // All 50 lines are printed even when the skills run out, which keeps the page length fixed.
  for (int line = 1; line <= lines_per_page; ++line) {
    printer.print("  ");
    for (int column = 1; column <= columns; ++column) {
      const long index = first + static_cast<long>(column - 1) * lines_per_page + line - 1;
      // The index grows by 50 from column to column, so once one is past the end the later ones
      // are too. The user column is placed by its own tab and does not depend on this.
      if (index >= skills.count()) break;
      printer.tab_to(field_col(column));
      printer.print(skills.names[static_cast<std::size_t>(index)] + "     ");
    }
    if (catalog != nullptr) {
      if (const auto text = user_column_text(*catalog, line)) {
        printer.tab_to(field_col(user_column));
        printer.print(*text);
      }
    }
    printer.line_end();
  }
}

}  // namespace

std::string skill_sets_line(const records::HeaderRecord& header) {
  std::string line = "Skill Sets: Baseset";
  for (int g = 1; g <= records::HeaderRecord::catalog_codes.count; ++g) {
    // The codes "05  12" give Business alone: the blank second group ends the list before 12 is
    // looked at.
    const records::Category* category = records::category_for_code(header.catalog_code(g));
    // A blank group ends the list, and so does a code that names no catalog.
    if (category == nullptr) break;
    line += ", " + std::string(category->name);
  }
  return line;
}

void print_skills_list(ProgramContext& ctx, const CatalogSkills& skills,
                       const UserCatalog& catalog) {
  Toolkit& tk = ctx.toolkit;
  if (ready_printer_pause(tk, 24, 2, ready_message, true) == "Q") return;
  // Tested after the prompt, so the user is asked to ready the printer even when there is nothing
  // to print.
  if (skills.count() == 0) return;

  const auto header = read_header(ctx);
  // Without a readable header the list is still printed, with a title made from a default record.
  const std::string title = header ? skill_sets_line(*header) : skill_sets_line({});
  const std::string& name = ctx.session.person_name;
  const std::string subtitle = "Skills List for: " + name;
  // Centres the line on 80 columns: 63 is 80 less the 17 characters before the name. An
  // 8-character name gives 55 / 2 = 27, that is 26 blanks in front.
  const int subtitle_col = (63 - static_cast<int>(name.size())) / 2;
  // No pause before the first page, because the prompt above has just been answered; pauses
  // between pages use the same message.
  const PageHeaderRequest page_header{.now = ctx.platform.clock.now(),
                                      .continuous_paper = ctx.session.continuous_paper == 1,
                                      .pause = {.row = 24,
                                                .col = 2,
                                                .message = std::string(ready_message),
                                                .fold_q = true,
                                                .quit_allowed = true,
                                                .before_first_page = false},
                                      .title = title,
                                      .subtitle = subtitle,
                                      .subtitle_col = subtitle_col};

  GuardedPrinter printer(ctx.platform.printer, ctx.guard);
  // The page header call advances this number, so it is 1 by the time the column count is chosen.
  int page = 0;
  int lines = 0;
  for (long first = 0; first < skills.count();) {
    if (!print_page_header(printer, tk, page_header, page, lines)) {
      break;  // the pages printed before the pause are out
    }
    const int columns = page == 1 ? 2 : 3;
    print_body(printer, skills, first, columns, page == 1 ? &catalog : nullptr);
    // Moves by a full page even if the page was not filled: 120 skills go 0, 100, 250 and stop
    // after two pages.
    first += static_cast<long>(columns) * lines_per_page;
  }
  show_where_pages_went(tk, ctx.platform.printer);
}

}  // namespace vocato::skills
