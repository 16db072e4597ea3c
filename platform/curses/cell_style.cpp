#include "platform/curses/cell_style.h"

#include <curses.h>

#include <array>

namespace vocato::platform {

namespace {

// PC colour numbers run blue, green, cyan, red; curses numbers red before blue.
constexpr std::array<short, 8> curses_colour_of = {
    COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE,
};

constexpr bool is_bright(std::uint8_t colour) {
  return (colour & 8) != 0;
}

short curses_colour(std::uint8_t colour, Palette palette) {
  short base = curses_colour_of[colour & 7];
  if (palette == Palette::sixteen && is_bright(colour)) base = static_cast<short>(base + 8);
  return base;
}

// A monochrome adapter knows underline (foreground 1, and 9 bright), reverse
// (0 on 7) and bright; every other combination is plain white on black.
CellStyle monochrome_style(std::uint8_t fg, std::uint8_t bg, Palette palette) {
  CellStyle style;
  style.coloured = palette != Palette::none;
  style.fg = COLOR_WHITE;
  style.bg = COLOR_BLACK;
  if (fg == 1 || fg == 9) style.underline = true;
  if (fg == 0 && bg == 7) style.reverse = true;
  style.bold = is_bright(fg);
  return style;
}

}  // namespace

CellStyle style_for(std::uint8_t fg, std::uint8_t bg, DisplayMode mode, Palette palette) {
  fg &= 15;
  bg &= 15;
  if (palette == Palette::none || mode == DisplayMode::monochrome) {
    return monochrome_style(fg, bg, palette);
  }
  CellStyle style;
  style.coloured = true;
  style.fg = curses_colour(fg, palette);
  style.bg = curses_colour(bg, palette);
  // Eight-colour terminals show a bright foreground as bold and a bright
  // background as its plain colour.
  style.bold = palette == Palette::eight && is_bright(fg);
  return style;
}

}  // namespace vocato::platform
