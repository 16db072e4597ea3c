#pragma once

#include <cstdint>

#include "platform/screen.h"

namespace vocato::platform {

// The colours a terminal offers: none, the eight basic ones, or sixteen
// (curses colours 8-15 are the bright versions of 0-7).
enum class Palette { none, eight, sixteen };

// How one cell is drawn on the terminal. fg and bg are curses colour numbers,
// used only when `coloured`; otherwise the terminal's own colours apply.
struct CellStyle {
  short fg = 7;
  short bg = 0;
  bool coloured = false;
  bool bold = false;
  bool underline = false;
  bool reverse = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// The style for PC colour numbers `fg` on `bg` (0-15). A terminal without
// colours is drawn as a monochrome screen whatever `mode` says.
CellStyle style_for(std::uint8_t fg, std::uint8_t bg, DisplayMode mode, Palette palette);

}  // namespace vocato::platform
