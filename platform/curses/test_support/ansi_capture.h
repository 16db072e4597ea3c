#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vocato::platform {

// One cell of a terminal capture: its character (UTF-8) and colours as
// terminal colour numbers 0-255 (8-15 the bright ones), -1 for the default.
struct CapturedCell {
  std::string text;
  int fg = -1;
  int bg = -1;
  bool bold = false;
};

using CapturedRow = std::vector<CapturedCell>;

// Splits the output of `tmux capture-pane -p -e` into rows of cells, following
// the SGR colour codes (30-37, 90-97, 38;5;n and the background ones). The
// colour state carries over line ends, as tmux only sends changes.
std::vector<CapturedRow> parse_capture(std::string_view captured);

}  // namespace vocato::platform
