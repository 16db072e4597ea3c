#include "common/help_text.h"

#include <array>
#include <cstdint>

#include "common/toolkit.h"

namespace vocato {

std::string HelpTextFile::line(long number) const {
  if (!file_.is_open() || number < 1 || number > file_.record_count()) {
    return std::string(text_width, ' ');
  }
  std::array<std::uint8_t, record_length> record{};
  file_.read(number, record);
  return std::string(record.begin(), record.begin() + text_width);
}

void show_help(Toolkit& toolkit, const HelpTextFile& file, int page, int first_line,
               int prompt_row) {
  toolkit.clear_screen();
  for (int i = first_line; i <= HelpTextFile::lines_per_page; ++i) {
    toolkit.print_at(i, 2, file.page_line(page, i));
  }
  toolkit.wait_any_key(prompt_row);
}

}  // namespace vocato
