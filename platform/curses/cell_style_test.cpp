/*
 * Checks style_for() against a table in which each row holds PC colours, a display mode, a palette
 * and the complete CellStyle expected. One parameterised test body serves both suites, one for
 * colour results and one for monochrome results. The helpers build the expected styles, and the
 * comparison covers every field, so a row also fails when an attribute it does not mention is
 * switched on.
 */
#include "platform/curses/cell_style.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>

namespace vocato::platform {
namespace {

// Underline and reverse keep their default of false, so each colour row also requires that neither
// is set.
CellStyle colours(short fg, short bg, bool bold = false) {
  CellStyle style;
  style.coloured = true;
  style.fg = fg;
  style.bg = bg;
  style.bold = bold;
  return style;
}

// One table row. The name becomes part of the GoogleTest test name, so it must be unique within
// its suite and hold only letters, digits and underscores.
struct StyleCase {
  const char* name;
  int fg;
  int bg;
  DisplayMode mode;
  Palette palette;
  CellStyle expected;
};

// GoogleTest finds the printer by this name; it shows the case name in output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const StyleCase& c, std::ostream* out) {
  *out << c.name;
}

class StyleTest : public testing::TestWithParam<StyleCase> {};

TEST_P(StyleTest, DrawsCellAs) {
  const StyleCase& c = GetParam();
  EXPECT_EQ(style_for(static_cast<std::uint8_t>(c.fg), static_cast<std::uint8_t>(c.bg), c.mode,
                      c.palette),
            c.expected);
}

constexpr DisplayMode colour = DisplayMode::colour;
constexpr DisplayMode mono = DisplayMode::monochrome;

// White on black is expected even when `coloured` is false: the drawing code then ignores the two
// colours, but the comparison does not.
CellStyle mono_style(bool coloured, bool bold, bool underline, bool reverse) {
  CellStyle style;
  style.coloured = coloured;
  style.fg = COLOR_WHITE;
  style.bg = COLOR_BLACK;
  style.bold = bold;
  style.underline = underline;
  style.reverse = reverse;
  return style;
}

// Rows that differ only in palette show how brightness is carried. Foreground 14 is 8 + 6: sixteen
// colours give COLOR_YELLOW + 8, while eight give COLOR_YELLOW with bold. Background 11 is 8 + 3:
// sixteen colours give COLOR_CYAN + 8, while eight give plain COLOR_CYAN and no bold, because bold
// depends on the foreground alone.
INSTANTIATE_TEST_SUITE_P(
    Colour, StyleTest,
    testing::Values(
        // PC 1 is blue and 4 red: the reverse of the curses order.
        StyleCase{"BlueOnBlack", 1, 0, colour, Palette::sixteen, colours(COLOR_BLUE, COLOR_BLACK)},
        StyleCase{"RedBackground", 7, 4, colour, Palette::sixteen, colours(COLOR_WHITE, COLOR_RED)},
        StyleCase{"CyanOnMagenta", 3, 5, colour, Palette::sixteen,
                  colours(COLOR_CYAN, COLOR_MAGENTA)},
        StyleCase{"Brown", 6, 2, colour, Palette::sixteen, colours(COLOR_YELLOW, COLOR_GREEN)},
        StyleCase{"YellowOnRedSixteen", 14, 4, colour, Palette::sixteen,
                  colours(COLOR_YELLOW + 8, COLOR_RED)},
        StyleCase{"YellowOnRedEight", 14, 4, colour, Palette::eight,
                  colours(COLOR_YELLOW, COLOR_RED, true)},
        StyleCase{"BrightWhiteSixteen", 15, 1, colour, Palette::sixteen,
                  colours(COLOR_WHITE + 8, COLOR_BLUE)},
        StyleCase{"LightCyanBackgroundSixteen", 0, 11, colour, Palette::sixteen,
                  colours(COLOR_BLACK, COLOR_CYAN + 8)},
        StyleCase{"LightCyanBackgroundEight", 0, 11, colour, Palette::eight,
                  colours(COLOR_BLACK, COLOR_CYAN)},
        StyleCase{"DarkGreyEight", 8, 0, colour, Palette::eight,
                  colours(COLOR_BLACK, COLOR_BLACK, true)}),
    [](const testing::TestParamInfo<StyleCase>& test) { return std::string(test.param.name); });

// Only a few patterns count here: foreground 1 or 9 underlines, 0 on 7 reverses, and the 8 bit of
// the foreground sets bold. So 14 on 4 is just bold, and 0 on 3 is plain because reverse needs
// background 7 exactly. The first six rows expect `coloured` because their palette has colours;
// the last two use Palette::none and expect it to be false.
INSTANTIATE_TEST_SUITE_P(
    Monochrome, StyleTest,
    testing::Values(StyleCase{"BlueIsUnderlined", 1, 0, mono, Palette::sixteen,
                              mono_style(true, false, true, false)},
                    StyleCase{"LightBlueIsBrightUnderlined", 9, 0, mono, Palette::sixteen,
                              mono_style(true, true, true, false)},
                    StyleCase{"BlackOnWhiteIsReverse", 0, 7, mono, Palette::sixteen,
                              mono_style(true, false, false, true)},
                    StyleCase{"YellowOnRedIsBright", 14, 4, mono, Palette::sixteen,
                              mono_style(true, true, false, false)},
                    StyleCase{"GreenIsPlain", 2, 0, mono, Palette::sixteen,
                              mono_style(true, false, false, false)},
                    StyleCase{"BlackOnCyanIsPlain", 0, 3, mono, Palette::sixteen,
                              mono_style(true, false, false, false)},
                    // A terminal without colours draws monochrome even in colour mode.
                    StyleCase{"NoColoursUnderlinesBlue", 1, 0, colour, Palette::none,
                              mono_style(false, false, true, false)},
                    StyleCase{"NoColoursReverses", 0, 7, colour, Palette::none,
                              mono_style(false, false, false, true)}),
    [](const testing::TestParamInfo<StyleCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vocato::platform
