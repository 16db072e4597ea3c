#pragma once

#include <cstdint>
#include <string>

namespace vocato {

// The colour roles every program derives from display_type when it starts.
struct ColourScheme {
  std::uint8_t frame_fg = 1;
  std::uint8_t normal_fg = 2;
  std::uint8_t normal_bg = 0;
  std::uint8_t emphasis_fg = 14;
  std::uint8_t emphasis_bg = 0;
  std::uint8_t bar_fg = 14;
  std::uint8_t bar_bg = 4;
  std::uint8_t unavailable_fg = 0;
  std::uint8_t unavailable_bg = 4;
  std::uint8_t field_fg = 1;
  std::uint8_t field_bg = 11;
  std::uint8_t data_fg = 0;
  std::uint8_t exit_fg = 7;
  std::string field_fill;  // 74 dots, or 74 spaces on a monochrome display
};

// From a display value (session_block.h); any other value keeps the colour
// values.
ColourScheme derive_colour_scheme(int display_type);

}  // namespace vocato
