/*
 * Checks the translation of curses key codes and of typed characters into system keys, without
 * starting a terminal. Most cases are rows of a table handed to a value-parameterised test, whose
 * one body compares the returned optional with the expected value, so a new case needs only a new
 * row. Plain tests loop over the function keys and over the codes that must give nullopt.
 */
#include "platform/curses/key_map.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>

namespace vocato::platform {
namespace {

// The expected value is a plain Key, so a row here can only describe a code that maps to
// something; codes that give nullopt are tested in KeysWithoutUseAreIgnored.
struct CodeCase {
  const char* name;
  int curses_code;
  Key expected;
};

// GoogleTest finds the printer by this name; it shows the case name in output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const CodeCase& c, std::ostream* out) {
  *out << c.name;
}

class CursesCodeTest : public testing::TestWithParam<CodeCase> {};

TEST_P(CursesCodeTest, MapsToSystemKey) {
  const CodeCase& c = GetParam();
  // Compares an optional with a Key: a missing mapping is simply unequal, so the case fails
  // without the optional being opened.
  EXPECT_EQ(key_for_curses_code(c.curses_code), c.expected) << c.name;
}

// Several codes may share one result: Home, Find and the keypad's A1 all give 71, and a shifted
// Left gives the same 75 as Left.
INSTANTIATE_TEST_SUITE_P(KeyTable, CursesCodeTest,
                         testing::Values(CodeCase{"Right", KEY_RIGHT, extended_key(77)},
                                         CodeCase{"Left", KEY_LEFT, extended_key(75)},
                                         CodeCase{"Up", KEY_UP, extended_key(72)},
                                         CodeCase{"Down", KEY_DOWN, extended_key(80)},
                                         CodeCase{"Home", KEY_HOME, extended_key(71)},
                                         CodeCase{"Find", KEY_FIND, extended_key(71)},
                                         CodeCase{"KeypadA1", KEY_A1, extended_key(71)},
                                         CodeCase{"End", KEY_END, extended_key(79)},
                                         CodeCase{"Select", KEY_SELECT, extended_key(79)},
                                         CodeCase{"KeypadC1", KEY_C1, extended_key(79)},
                                         CodeCase{"Insert", KEY_IC, extended_key(82)},
                                         CodeCase{"Delete", KEY_DC, extended_key(83)},
                                         CodeCase{"PageUp", KEY_PPAGE, extended_key(73)},
                                         CodeCase{"KeypadA3", KEY_A3, extended_key(73)},
                                         CodeCase{"PageDown", KEY_NPAGE, extended_key(81)},
                                         CodeCase{"KeypadC3", KEY_C3, extended_key(81)},
                                         CodeCase{"ShiftLeft", KEY_SLEFT, extended_key(75)},
                                         CodeCase{"ShiftTab", KEY_BTAB, extended_key(15)},
                                         CodeCase{"KeypadEnter", KEY_ENTER, Key(1, '\r')},
                                         CodeCase{"Backspace", KEY_BACKSPACE, Key(1, '\b')}),
                         [](const testing::TestParamInfo<CodeCase>& test) {
                           // The name becomes part of the test's name, so GoogleTest needs it
                           // unique within the table and free of spaces and punctuation.
                           return std::string(test.param.name);
                         });

TEST(KeyTable, KeysWithoutUseAreIgnored) {
  // F11 and F12 lie just past the ten function keys that do map. KEY_MOUSE and KEY_RESIZE report
  // events rather than key presses.
  for (int code : {KEY_F(11), KEY_F(12), KEY_B2, KEY_MOUSE, KEY_RESIZE}) {
    EXPECT_EQ(key_for_curses_code(code), std::nullopt) << code;
  }
}

TEST(KeyTable, EveryFunctionKeyHasItsOwnScanCode) {
  for (int n = 1; n <= 10; ++n) {
    // The scan codes run without a gap: F1 gives 58 + 1 = 59 and F10 gives 68.
    EXPECT_EQ(key_for_curses_code(KEY_F(n)), extended_key(static_cast<char>(58 + n))) << "F" << n;
  }
}

struct CharacterCase {
  const char* name;
  char32_t typed;
  // Optional here, unlike in CodeCase, because characters without a system key are rows of the
  // same table.
  std::optional<Key> expected;
};

// GoogleTest finds the printer by this name; it shows the case name in output.
// NOLINTNEXTLINE(readability-identifier-naming)
void PrintTo(const CharacterCase& c, std::ostream* out) {
  *out << c.name;
}

class TypedCharacterTest : public testing::TestWithParam<CharacterCase> {};

TEST_P(TypedCharacterTest, MapsToSystemKey) {
  const CharacterCase& c = GetParam();
  EXPECT_EQ(key_for_character(c.typed), c.expected) << c.name;
}

// Codes above 127 are written as char escapes, so '\x82' stands for code 130. The last two rows
// guard against a lookup by glyph alone: the PC character set draws a smiley for code 1 and a
// house for code 127, yet typing those symbols must not act as Ctrl-A or Backspace.
INSTANTIATE_TEST_SUITE_P(
    Characters, TypedCharacterTest,
    testing::Values(
        CharacterCase{"Letter", U'a', Key(1, 'a')}, CharacterCase{"Space", U' ', Key(1, ' ')},
        CharacterCase{"CarriageReturn", U'\r', Key(1, '\r')},
        CharacterCase{"LineFeedIsEnter", U'\n', Key(1, '\r')},
        CharacterCase{"DeleteIsBackspace", 0x7F, Key(1, '\b')},
        CharacterCase{"ControlH", 0x08, Key(1, '\b')}, CharacterCase{"Tab", U'\t', Key(1, '\t')},
        CharacterCase{"Escape", 0x1B, Key(1, '\x1b')},
        CharacterCase{"ControlA", 0x01, Key(1, '\x01')},
        CharacterCase{"ControlC", 0x03, Key(1, '\x03')},
        CharacterCase{"ControlZ", 0x1A, Key(1, '\x1a')},
        CharacterCase{"EAcute", U'\u00E9', Key(1, '\x82')},
        CharacterCase{"UUmlaut", U'\u00DC', Key(1, '\x9a')},
        CharacterCase{"Pound", U'\u00A3', Key(1, '\x9c')},
        CharacterCase{"NoBreakSpace", U'\u00A0', Key(1, '\xff')},
        CharacterCase{"Nul", 0, std::nullopt}, CharacterCase{"NotInPcSet", U'\u20AC', std::nullopt},
        CharacterCase{"SmileyIsNotControlA", U'\u263A', std::nullopt},
        CharacterCase{"HouseIsNotDelete", U'\u2302', std::nullopt}),
    [](const testing::TestParamInfo<CharacterCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vocato::platform
