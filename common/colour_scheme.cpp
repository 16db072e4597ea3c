/*
 * Builds the full set of colour roles for a display type by starting from the struct's defaults
 * and overwriting those that differ.
 */
#include "common/colour_scheme.h"

#include "common/session_block.h"

namespace vocato {

ColourScheme derive_colour_scheme(int display_type) {
  ColourScheme scheme;  // starts from the colour values
  if (display_type == display::black_and_white) {
    scheme.frame_fg = 11;
    scheme.field_fg = 0;
    scheme.data_fg = 4;
  }
  if (display_type == display::monochrome) {
    scheme.frame_fg = 7;
    scheme.unavailable_fg = 1;
    scheme.unavailable_bg = 0;
    scheme.bar_fg = 0;
    scheme.bar_bg = 7;
    scheme.data_fg = 9;
    scheme.field_bg = 0;
    scheme.field_fill = std::string(74, ' ');
  } else {
    // Reached by every type but monochrome, unknown ones included; field_fill has no default, so
    // both branches must set it.
    scheme.field_bg = 11;
    scheme.field_fill = std::string(74, '.');
  }
  if (display_type == display::colour) {
    scheme.data_fg = 15;
    scheme.field_fg = 0;
  }
  return scheme;
}

}  // namespace vocato
