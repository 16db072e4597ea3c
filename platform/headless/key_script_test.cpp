/*
 * Covers the way from script text to screen output: parsing into keys, the reader's independence
 * from how its input is cut up, the snapshot text format, and the scripted key source that hands
 * out keys and writes snapshots. Parser results are compared as printable strings made by shown(),
 * and faults by their messages. The snapshot tests draw on a VirtualScreen, then split the written
 * text into lines and check them by index.
 */
#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/scripted_keys.h"
#include "platform/virtual_screen.h"

namespace vocato::platform {
namespace {

// Brackets mark where each key starts and ends, and unprintable bytes appear as decimal codes: the
// Up key, NUL and 72, becomes "[\0H]". An unheld character is an empty key and shows as "[]".
std::string shown(const std::vector<Key>& keys) {
  std::string out;
  for (const Key& key : keys) {
    out += '[';
    for (const char c : key) {
      const auto code = static_cast<unsigned char>(c);
      out += code >= 32 && code < 127 ? std::string(1, c) : "\\" + std::to_string(code);
    }
    out += ']';
  }
  return out;
}

TEST(ParseKeyScript, TurnsScriptsIntoKeyCodes) {
  const Key f1 = extended_key(scan::f1);
  // Scan codes are mostly given as numbers, so that a wrong constant shows up. F1 uses scan::f1
  // itself, but expecting 60 for F2 pins that constant to 59.
  const struct {
    const char* what;
    std::string_view script;
    std::vector<Key> keys;
  } cases[] = {
      {"ordinary characters", "aZ1 !>", {"a", "Z", "1", " ", "!", ">"}},
      {"keys of one character", "<Enter><Esc><Tab><Bksp><Space>", {"\r", "\x1b", "\t", "\b", " "}},
      {"arrows and the editing keys",
       "<Up><Down><Left><Right><Home><End><PgUp><PgDn><Ins><Del>",
       {extended_key(72), extended_key(80), extended_key(75), extended_key(77), extended_key(71),
        extended_key(79), extended_key(73), extended_key(81), extended_key(82), extended_key(83)}},
      {"function keys",
       "<F1><F2><F7><F8><F9><F10>",
       {f1, extended_key(60), extended_key(65), extended_key(66), extended_key(67),
        extended_key(68)}},
      {"control keys", "<Ctrl-A><Ctrl-F><Ctrl-G><Ctrl-Z>", {"\x01", "\x06", "\x07", "\x1a"}},
      {"a literal <", "a<<b", {"a", "<", "b"}},
      {"<< before a key name", "<<Enter>", {"<", "E", "n", "t", "e", "r", ">"}},
      {"comment lines", "# a comment with <Bogus>\nab\n#more\nc", {"a", "b", "c"}},
      {"# later in a line is a key", "a#b", {"a", "#", "b"}},
      {"line ends ignored", "ab\ncd\n\n", {"a", "b", "c", "d"}},
      {"CRLF line ends", "ab\r\n#x\r\n<F1>\r\n", {"a", "b", f1}},
      {"empty", "", {}},
      // UTF-8 letters the PC character set holds, as their codes.
      {"accented letters", "Zo\xC3\xAB \xC3\x85", {"Z", "o", "\x89", " ", "\x8F"}},
      {"a box character and a Greek letter", "\xE2\x95\x94\xCE\xB1", {"\xC9", "\xE0"}},
      {"characters it does not hold",
       "\xE2\x82\xAC\xC5\x91\xE2\x98\xBAx",
       {unheld_character, unheld_character, unheld_character, "x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(shown(parse_key_script(c.script)), shown(c.keys));
  }
}

TEST(ParseKeyScript, RefusesUnknownAndUnclosedNamesNamingTheLine) {
  // Declared before the table because the cases hold views, and this string must outlive them.
  const std::string long_name = "<" + std::string(1 << 20, 'N') + ">";
  const struct {
    std::string_view script;
    std::string message_part;
  } cases[] = {
      {"<Bogus>", "line 1: unknown key <Bogus>"},
      {"ab\n# fine\nc<enter>", "line 3: unknown key <enter>"},
      {"x\n<Enter", "line 2: unknown key <Enter"},
      {"<F11>", "line 1: unknown key <F11>"},
      {"<Ctrl-a>", "line 1"},
      {"<>", "line 1"},
      {"abc<", "line 1"},
      {"ok\nZo\xEB", "line 2: bytes that are not UTF-8: \\xEB"},
      {"\xC3(", "line 1: bytes that are not UTF-8: \\xC3("},
      {"\xC0\xAF", "line 1: bytes that are not UTF-8"},
      // The script's bytes are shown escaped and cut short.
      {"<\x1b]0;owned\x07>", "unknown key <\\x1B]0;owned\\x07>"},
      {long_name, "unknown key <" + std::string(40, 'N') + "..."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.script.substr(0, 40)));
    try {
      parse_key_script(c.script);
      ADD_FAILURE() << "accepted";
    } catch (const KeyScriptError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.message_part), std::string::npos) << message;
      EXPECT_LT(message.size(), 200u);
      // Script bytes reach the message only in escaped form, so even the escape sequence case must
      // yield no control characters.
      for (const char byte : message) EXPECT_GE(static_cast<unsigned char>(byte), 0x20) << message;
    }
  }
}

// The keys of `script`, or its fault's message, read `piece` bytes at a time.
std::string read_in_pieces(std::string_view script, std::size_t piece) {
  // Gives at most `piece` bytes a call however much room is offered, which forces the reader to
  // refill in the middle of names and characters.
  KeyScriptReader reader([&script, piece](std::span<char> into) {
    const std::size_t count = std::min({piece, into.size(), script.size()});
    std::copy_n(script.begin(), count, into.begin());
    script.remove_prefix(count);
    return count;
  });
  std::vector<Key> keys;
  try {
    while (auto key = reader.next()) keys.push_back(*key);
  } catch (const KeyScriptError& error) {
    // Keys read before the fault are dropped and only the message is returned, as in read_whole(),
    // so the two results can be compared directly.
    return error.what();
  }
  return shown(keys);
}

std::string read_whole(std::string_view script) {
  try {
    return shown(parse_key_script(script));
  } catch (const KeyScriptError& error) {
    return error.what();
  }
}

// The reader keeps only a buffer: a script handed over in small pieces,
// with every character, name and line end cut across them, reads as the
// whole script does, and lines past the buffer's size read whole.
TEST(KeyScriptReader, ReadInPiecesGivesWhatTheWholeScriptGives) {
  // 100000 + 7 + 70000 bytes make a line of more than two 64 KiB buffers, with a key name in the
  // middle.
  const std::string long_line = std::string(100000, 'x') + "<Enter>" + std::string(70000, 'y');
  const std::string long_name = "a<" + std::string(200000, 'N') + ">";
  const std::string long_comment = "#" + std::string(90000, '<') + "\nb";
  const std::string late_fault = std::string(150000, 'z') + "\n\xC3\r\n";
  // In the first script the carriage return right after "cd" is a key, since another one follows
  // it, while the last one ends the script's final line. In "<En\rter>" it does not end the line
  // either, so it becomes part of the unknown name.
  const std::string_view scripts[] = {
      "ab\r\ncd\r\r\n\r", "#c\r\n<F10><Ctrl-Z><<<PgDn>\n#<Bogus>\n\xC3\xAB\xE2\x95\x94\xE2\x82\xAC",
      "x\n<Enter\r\n",    "<En\rter>",
      "ok\n\xE2\x82\r\n", long_line,
      long_name,          long_comment,
      late_fault,
  };
  for (const std::string_view script : scripts) {
    SCOPED_TRACE(std::string(script.substr(0, 40)));
    const std::string whole = read_whole(script);
    for (const std::size_t piece : {1u, 2u, 3u, 4096u})
      EXPECT_EQ(read_in_pieces(script, piece), whole) << piece;
  }
  EXPECT_EQ(read_whole(late_fault), "line 2: bytes that are not UTF-8: \\xC3");
  EXPECT_EQ(read_whole(long_comment), "[b]");
}

// The number of characters (code points) of a UTF-8 line.
std::size_t characters_of(const std::string& line) {
  std::size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx; counting the others counts each character
  // once, so the three bytes of "╔" add 1.
  for (const char c : line) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void put_text(Screen& screen, int row, int col, std::string_view text, std::uint8_t fg = 7,
              std::uint8_t bg = 0) {
  // Each byte becomes one cell, so the text must be in PC character set codes, not UTF-8. The
  // column just counts up, without wrapping at 80.
  for (const char c : text) screen.put(row, col++, Cell{static_cast<std::uint8_t>(c), fg, bg});
}

TEST(Snapshot, HeadingThenTwentyFiveRowsOfEightyCharacters) {
  VirtualScreen screen;
  put_text(screen, 1, 1, "Hello");
  put_text(screen, 2, 1, "\xc9\xcd\xbb\xba\xc8\xbc");
  screen.put(3, 80, Cell{'Z', 7, 0});
  screen.put(4, 1, Cell{0, 7, 0});
  screen.move_cursor(5, 10);
  screen.set_cursor_shape(CursorShape::input);
  screen.beep();
  screen.beep();

  std::ostringstream out;
  write_snapshot(out, screen, 3, 7, false);
  const auto lines = lines_of(out.str());
  // One heading and 25 screen rows, so lines[r] is row r.
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], "=== screen 3 wait 7 cursor 5,10 input beeps 2");
  // Counted in characters because the box drawing in row 2 takes three bytes each in UTF-8.
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(characters_of(lines[i]), 80u) << i;
  EXPECT_EQ(lines[1], "Hello" + std::string(75, ' '));
  EXPECT_EQ(lines[2], "╔═╗║╚╝" + std::string(74, ' '));
  EXPECT_EQ(lines[3], std::string(79, ' ') + "Z");
  EXPECT_EQ(lines[4], std::string(80, ' ')) << "a NUL shows as a blank";

  screen.set_cursor_shape(CursorShape::hidden);
  std::ostringstream hidden;
  write_snapshot(hidden, screen, 1, 1, false);
  EXPECT_EQ(lines_of(hidden.str())[0], "=== screen 1 wait 1 cursor 5,10 hidden beeps 2");
  screen.set_cursor_shape(CursorShape::visible);
  std::ostringstream visible;
  write_snapshot(visible, screen, 1, 1, false);
  EXPECT_EQ(lines_of(visible.str())[0], "=== screen 1 wait 1 cursor 5,10 visible beeps 2");
}

TEST(Snapshot, AttributesAddTwentyFiveLinesOfForegroundAndBackgroundDigits) {
  VirtualScreen screen;
  screen.put(1, 1, Cell{'A', 14, 4});
  screen.put(1, 80, Cell{'B', 15, 11});
  screen.put(25, 2, Cell{'C', 0, 7});

  std::ostringstream out;
  write_snapshot(out, screen, 1, 1, true);
  const auto lines = lines_of(out.str());
  // The heading, 25 rows of text and 25 rows of attributes: the attributes of row r are in
  // lines[25 + r].
  ASSERT_EQ(lines.size(), 51u);
  for (std::size_t i = 26; i < lines.size(); ++i) {
    // Two hexadecimal digits for each of 80 cells, foreground first: colours 14 on 4 give "e4",
    // and an untouched cell, 7 on 0, gives "70".
    EXPECT_EQ(lines[i].size(), 160u) << i;
    EXPECT_EQ(lines[i].find_first_not_of("0123456789abcdef"), std::string::npos) << lines[i];
  }
  std::string plain_cells;
  for (int i = 0; i < 78; ++i) plain_cells += "70";
  EXPECT_EQ(lines[26], "e4" + plain_cells + "fb");
  // Row 25 starts with an untouched cell, then the 'C' with 0 on 7 as "07", then another untouched
  // one.
  EXPECT_EQ(lines[50].substr(0, 6), "700770");
}

TEST(ScriptedKeySource, SnapshotBeforeEveryKeyAndTheLastWhenTheKeysRunOut) {
  VirtualScreen screen;
  std::ostringstream snapshots;
  ScriptedKeySource keys({"a", "\r"}, screen, &snapshots, false);

  EXPECT_EQ(keys.next_key(), "a");
  put_text(screen, 1, 1, "after a");
  EXPECT_EQ(keys.next_key(), "\r");
  put_text(screen, 1, 1, "the end");
  // The call that finds no key left still writes a snapshot before it throws, so the final screen
  // is recorded, but it does not add to keys_read().
  EXPECT_THROW(keys.next_key(), KeysExhausted);
  EXPECT_EQ(keys.keys_read(), 2u);

  const auto lines = lines_of(snapshots.str());
  // Three snapshots of 26 lines each, with headings at 0, 26 and 52.
  ASSERT_EQ(lines.size(), 78u);
  EXPECT_EQ(lines[0], "=== screen 1 wait 1 cursor 1,1 visible beeps 0");
  EXPECT_EQ(lines[26], "=== screen 2 wait 2 cursor 1,1 visible beeps 0");
  EXPECT_EQ(lines[27].substr(0, 7), "after a");
  EXPECT_EQ(lines[52], "=== screen 3 wait 3 cursor 1,1 visible beeps 0");
  EXPECT_EQ(lines[53].substr(0, 7), "the end");
}

TEST(ScriptedKeySource, ACharacterThePcDoesNotHoldIsRefusedWithABeep) {
  VirtualScreen screen;
  std::ostringstream snapshots;
  ScriptedKeySource keys({unheld_character, "a"}, screen, &snapshots, false);
  // A single call passes over the unheld character and returns "a". The refused key still counts
  // as read and has its own snapshot, so there are two, and the beep shows in the second.
  EXPECT_EQ(keys.next_key(), "a");
  EXPECT_EQ(screen.beeps(), 1);
  EXPECT_EQ(keys.keys_read(), 2u);
  const auto lines = lines_of(snapshots.str());
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[26], "=== screen 2 wait 2 cursor 1,1 visible beeps 1");
}

TEST(ScriptedKeySource, AppendedKeysFollowTheUnreadOnes) {
  VirtualScreen screen;
  ScriptedKeySource keys({"a"}, screen, nullptr, false);
  keys.append({"b", "c"});
  EXPECT_EQ(keys.next_key(), "a");
  EXPECT_EQ(keys.next_key(), "b");
  // Appended while "c" is still unread, so "c" must come out before "d".
  keys.append({"d"});
  EXPECT_EQ(keys.next_key(), "c");
  EXPECT_EQ(keys.next_key(), "d");
  EXPECT_THROW(keys.next_key(), KeysExhausted);
  // With the keys used up, key_ready() answers false where next_key() throws.
  EXPECT_FALSE(keys.key_ready(std::chrono::milliseconds(100)));
}

}  // namespace
}  // namespace vocato::platform
