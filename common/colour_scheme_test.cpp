/*
 * Checks every role of the derived scheme against a full row of expected values, for the three
 * known display types and one unknown. Roles a type leaves alone are listed too, so a change to a
 * default shows up here.
 */
#include "common/colour_scheme.h"

#include <gtest/gtest.h>

#include <string>

namespace vocato {
namespace {

TEST(DeriveColourScheme, EveryRoleForEveryDisplayType) {
  // The rows are filled by position, so a new role needs its value at the same place in each of
  // them.
  const struct {
    int display_type;
    int frame, normal_fg, normal_bg, emphasis_fg, emphasis_bg, bar_fg, bar_bg, unavailable_fg,
        unavailable_bg, field_fg, field_bg, data_fg, exit_fg;
    char fill;
  } cases[] = {
      {2, 1, 2, 0, 14, 0, 14, 4, 0, 4, 0, 11, 15, 7, '.'},
      {0, 11, 2, 0, 14, 0, 14, 4, 0, 4, 0, 11, 4, 7, '.'},
      {1, 7, 2, 0, 14, 0, 0, 7, 1, 0, 1, 0, 9, 7, ' '},
      // Any other type stays at the values the derivation starts from.
      {3, 1, 2, 0, 14, 0, 14, 4, 0, 4, 1, 11, 0, 7, '.'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("display_type " + std::to_string(c.display_type));
    const ColourScheme s = derive_colour_scheme(c.display_type);
    EXPECT_EQ(s.frame_fg, c.frame);
    EXPECT_EQ(s.normal_fg, c.normal_fg);
    EXPECT_EQ(s.normal_bg, c.normal_bg);
    EXPECT_EQ(s.emphasis_fg, c.emphasis_fg);
    EXPECT_EQ(s.emphasis_bg, c.emphasis_bg);
    EXPECT_EQ(s.bar_fg, c.bar_fg);
    EXPECT_EQ(s.bar_bg, c.bar_bg);
    EXPECT_EQ(s.unavailable_fg, c.unavailable_fg);
    EXPECT_EQ(s.unavailable_bg, c.unavailable_bg);
    EXPECT_EQ(s.field_fg, c.field_fg);
    EXPECT_EQ(s.field_bg, c.field_bg);
    EXPECT_EQ(s.data_fg, c.data_fg);
    EXPECT_EQ(s.exit_fg, c.exit_fg);
    // The length matters as well as the character: 74 of them on every display.
    EXPECT_EQ(s.field_fill, std::string(74, c.fill));
  }
}

}  // namespace
}  // namespace vocato
