/*
 * Builds a record with no setting given and turns its letters into the values the session uses.
 */
#include "setup/config_record.h"

#include "common/session_block.h"

namespace vocato::setup {

// All five bytes start as blanks; the three settings then become "?", which leaves the two
// reserved bytes blank.
ConfigRecord::ConfigRecord() : RecordBytes(static_cast<std::uint8_t>(' ')) {
  set_data_drive(unset);
  set_paper(unset);
  set_display(unset);
}

char ConfigRecord::setting(int position) const {
  const auto byte = static_cast<char>(byte_at(position));
  return byte == '\0' ? unset : byte;
}

bool is_unset(char setting) {
  return setting == ConfigRecord::unset || setting == ' ';
}

std::int16_t continuous_paper_for(char paper) {
  return paper == ' ' || paper == 'N' ? 0 : 1;
}

std::optional<std::int16_t> display_type_for(char display) {
  switch (display) {
    case 'C':
      return display::colour;
    case 'B':
      return display::black_and_white;
    case 'M':
      return display::monochrome;
    // No value rather than a default, so that callers can leave the session's display type as it
    // is.
    default:
      return std::nullopt;
  }
}

}  // namespace vocato::setup
