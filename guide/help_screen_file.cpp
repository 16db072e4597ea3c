/*
 * Cuts a fixed-width record of the file into its numbers and text by column, starting from a blank
 * record so that a number outside the file still gives a full-width line of spaces.
 */
#include "guide/help_screen_file.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vocato::guide {

namespace {

// Leading spaces, then digits; anything else ends the number.
int number_of(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  int value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}

}  // namespace

HelpScreenRecord HelpScreenFile::record(long number) const {
  HelpScreenRecord record;
  record.text.assign(HelpScreenRecord::text_width, ' ');
  if (!file_ || number < 1 || number > file_->record_count()) return record;
  std::array<std::uint8_t, HelpScreenRecord::size> bytes{};
  file_->read(number, bytes);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // A record that starts with " 3 712" is page 3, row 7 and 12 lines; the three bytes after the
  // text are not used.
  record.page = number_of(text.substr(0, 2));
  record.row = number_of(text.substr(2, 2));
  record.line_count = number_of(text.substr(4, 2));
  record.text = std::string(text.substr(6, HelpScreenRecord::text_width));
  return record;
}

}  // namespace vocato::guide
