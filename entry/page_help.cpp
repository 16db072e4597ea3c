/*
 * Lays the help copy of a form over the page, waits for a key, and then writes the page's own
 * values and name back. The rest of the form is not redrawn.
 */
#include "entry/page_help.h"

#include <string>

#include "common/prompts.h"
#include "entry/form_screen.h"
#include "records/screen_definitions.h"
#include "records/screen_record.h"

namespace vocato::entry {

void page_help(ScreenWriter& writer, platform::KeySource& keys, platform::Drives& drives,
               const history::PageState& page, std::string_view person_name) {
  writer.clear_row(22);
  writer.clear_row(24);
  {
    // The inner block ends the file object's life before the wait for a key.
    const platform::RecordFile file = drives.open(
        records::help_screen_file_name, records::ScreenRecord::size, platform::OpenMode::random);
    draw_lines(writer, records::ScreenDefinitions::read(file).help_page(page.section()));
  }
  // Cleared after the help lines are drawn, so none of their text is left beside the prompt.
  writer.clear_row(23);
  writer.print_at(23, 7, "Press any key to return to " + std::string(person_name) + " data entry.",
                  Role::emphasis, LineEnd::no);
  next_key(writer, keys);
  writer.clear_row(23);
  show_values(writer, page);
  show_person_name(writer, person_name);
}

}  // namespace vocato::entry
