/*
 * Runs one table of keys through the predicates of keys.h, with each row checked against all of
 * them. A change that makes one predicate accept a neighbouring kind of key therefore shows up
 * here.
 */
#include "platform/keys.h"

#include <gtest/gtest.h>

namespace vocato::platform {
namespace {

// A one-character key whose code equals a scan code, and an extended key
// whose scan code equals a character, must not pass for each other.
TEST(KeyPredicates, TellOrdinaryKeysFromExtendedOnes) {
  struct Case {
    const char* name;
    Key key;
    bool extended;
    bool f1;
    bool enter;
    bool types;
    // Defaults to false, so only the two rows for Q and q have to set it.
    bool q = false;  // the letter Q in either case
  };
  // Length separates the kinds: code 13 alone is Enter, but after a 0 it makes a two-byte extended
  // key that types nothing. The other rows sit on the edges of the ranges: 0x7f is 127, between
  // 126 and 128, so it types nothing, while 0xd1 is 0x51 ('Q') plus 0x80, which types a character
  // but is not the letter.
  const Case cases[] = {
      {"F1", extended_key(scan::f1), true, true, false, false},
      {"Up", extended_key(scan::up), true, false, false, false},
      {"extended key with the code of Enter", extended_key(ascii::enter), true, false, false,
       false},
      {"Enter", char_key(ascii::enter), false, false, true, false},
      {"the character ';', F1's scan code", char_key(scan::f1), false, false, false, true},
      {"NUL alone", char_key('\0'), false, false, false, false},
      {"no key", Key{}, false, false, false, false},
      {"three characters", Key{'\0', scan::f1, 'x'}, false, false, false, false},
      {"space", char_key(ascii::space), false, false, false, true},
      {"tilde", char_key('~'), false, false, false, true},
      {"DEL", char_key('\x7f'), false, false, false, false},
      {"Ctrl-C", char_key(ascii::ctrl_c), false, false, false, false},
      {"a PC letter (e acute)", char_key('\x82'), false, false, false, true},
      {"a PC box character", char_key('\xff'), false, false, false, true},
      {"Q", char_key('Q'), false, false, false, true, true},
      {"q", char_key('q'), false, false, false, true, true},
      {"PgDn, whose scan code is Q's", extended_key(scan::page_down), true, false, false, false},
      {"Q with the top bit set", char_key('\xd1'), false, false, false, true},
      {"P", char_key('P'), false, false, false, true},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message, since the expectations below are shared by the whole
    // table.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(is_extended(c.key), c.extended);
    EXPECT_EQ(is_extended(c.key, scan::f1), c.f1);
    EXPECT_EQ(is_char(c.key, ascii::enter), c.enter);
    EXPECT_EQ(types_a_character(c.key), c.types);
    EXPECT_EQ(is_letter(c.key, 'Q'), c.q);
  }
}

}  // namespace
}  // namespace vocato::platform
