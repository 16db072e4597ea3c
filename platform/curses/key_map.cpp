/*
 * Translates what curses reports into the programs' keys: special keys through a table, characters
 * through a short chain of tests. Both functions return nullopt for input that has no equivalent,
 * which lets CursesKeySource skip it and read on. char_key() builds keys from a character code and
 * extended_key() builds them from a scan code.
 */
#include "platform/curses/key_map.h"

#include <curses.h>

#include <array>
#include <cstdint>

#include "platform/cp437.h"

namespace vocato::platform {

namespace {

// Several rows may lead to the same key, as KEY_HOME, KEY_FIND and KEY_A1 all give scan::home, but
// each curses code needs only one row because the search stops at the first match.
struct KeyMapping {
  int curses_code;
  char code;
  bool extended;  // code is a scan code after '\0'
};

// A row must use the helper that fits its code: a scan code entered with plain() would reach the
// programs as an ordinary character.
constexpr KeyMapping plain(int curses_code, char code) {
  return {curses_code, code, false};
}
constexpr KeyMapping extended(int curses_code, char code) {
  return {curses_code, code, true};
}

// Shifted cursor keys give the same codes as plain ones, as on a PC keyboard;
// the keypad's corner keys (A1 C1 A3 C3) are Home, End, PgUp and PgDn.
constexpr std::array key_table = {
    plain(KEY_ENTER, ascii::enter),
    plain(KEY_BACKSPACE, ascii::backspace),
    extended(KEY_BTAB, scan::shift_tab),
    extended(KEY_RIGHT, scan::right),
    extended(KEY_SRIGHT, scan::right),
    extended(KEY_LEFT, scan::left),
    extended(KEY_SLEFT, scan::left),
    extended(KEY_UP, scan::up),
    extended(KEY_SR, scan::up),
    extended(KEY_DOWN, scan::down),
    extended(KEY_SF, scan::down),
    extended(KEY_HOME, scan::home),
    extended(KEY_SHOME, scan::home),
    extended(KEY_FIND, scan::home),
    extended(KEY_A1, scan::home),
    extended(KEY_END, scan::end),
    extended(KEY_SEND, scan::end),
    extended(KEY_SELECT, scan::end),
    extended(KEY_C1, scan::end),
    extended(KEY_PPAGE, scan::page_up),
    extended(KEY_SPREVIOUS, scan::page_up),
    extended(KEY_A3, scan::page_up),
    extended(KEY_NPAGE, scan::page_down),
    extended(KEY_SNEXT, scan::page_down),
    extended(KEY_C3, scan::page_down),
    extended(KEY_IC, scan::ins),
    extended(KEY_SIC, scan::ins),
    extended(KEY_DC, scan::del),
    extended(KEY_SDC, scan::del),
    extended(KEY_F(1), scan::f1),
    extended(KEY_F(2), scan::f2),
    extended(KEY_F(3), scan::f3),
    extended(KEY_F(4), scan::f4),
    extended(KEY_F(5), scan::f5),
    extended(KEY_F(6), scan::f6),
    extended(KEY_F(7), scan::f7),
    extended(KEY_F(8), scan::f8),
    extended(KEY_F(9), scan::f9),
    extended(KEY_F(10), scan::f10),
};

constexpr char32_t line_feed = 0x0A;
// Many terminals send this code for the Backspace key.
constexpr char32_t delete_char = 0x7F;

}  // namespace

std::optional<Key> key_for_curses_code(int code) {
  for (const KeyMapping& mapping : key_table) {
    if (mapping.curses_code != code) continue;
    return mapping.extended ? extended_key(mapping.code) : char_key(mapping.code);
  }
  // Codes outside the table, such as KEY_F(11), are dropped without a beep, unlike characters that
  // cannot be translated.
  return std::nullopt;
}

std::optional<Key> key_for_character(char32_t ch) {
  // The order of these tests matters. Line feed and delete are both below 0x80, so they must be
  // caught before the ASCII test passes them on unchanged. Beyond ASCII, a typed é (U+00E9)
  // becomes PC code 0x82, while a character outside the PC set gives nullopt, at which the caller
  // beeps. Code 0 also gives nullopt, but the caller stays silent for it.
  if (ch == 0) return std::nullopt;
  if (ch == line_feed) return char_key(ascii::enter);
  if (ch == delete_char) return char_key(ascii::backspace);
  if (ch < 0x80) return char_key(static_cast<char>(ch));
  if (const auto code = cp437_from_unicode(ch)) return char_key(static_cast<char>(*code));
  return std::nullopt;
}

}  // namespace vocato::platform
