/*
 * Turns the UTF-8 bytes of a script into keys, one for each call of next(). The reader looks at
 * its input through peek(), which refills the buffer on demand, and consumes it by advancing
 * begin_. next() deals with comments, line ends and plain ASCII itself and hands the rest to
 * character_key() or named_key(), whose errors carry the current line number. parse_key_script()
 * runs the same reader over text in memory, so both routes follow one grammar.
 */
#include "platform/headless/key_script.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/cp437.h"
#include "platform/message_text.h"
#include "platform/utf8.h"

namespace vocato::platform {

namespace {

const std::map<std::string, Key, std::less<>>& named_keys() {
  static const std::map<std::string, Key, std::less<>> names = [] {
    std::map<std::string, Key, std::less<>> table{
        {"Enter", char_key(ascii::enter)},       {"Esc", char_key(ascii::escape)},
        {"Tab", char_key(ascii::tab)},           {"Bksp", char_key(ascii::backspace)},
        {"Space", char_key(ascii::space)},       {"Up", extended_key(scan::up)},
        {"Down", extended_key(scan::down)},      {"Left", extended_key(scan::left)},
        {"Right", extended_key(scan::right)},    {"Home", extended_key(scan::home)},
        {"End", extended_key(scan::end)},        {"PgUp", extended_key(scan::page_up)},
        {"PgDn", extended_key(scan::page_down)}, {"Ins", extended_key(scan::ins)},
        {"Del", extended_key(scan::del)},
    };
    for (int n = 1; n <= 10; ++n) {
      // Relies on the scan codes of F1 to F10 being consecutive: n = 10 gives scan::f1 + 9. F11 is
      // not in the table, so a script naming it is refused.
      table.emplace("F" + std::to_string(n), extended_key(static_cast<char>(scan::f1 + n - 1)));
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      // 'A' gives 1 and 'Z' gives 26. Ctrl-J gives 10, a line feed, which a script cannot write as
      // a bare byte because next() drops those.
      table.emplace(std::string("Ctrl-") + letter, char_key(static_cast<char>(letter - 'A' + 1)));
    }
    return table;
  }();
  return names;
}

constexpr std::size_t buffer_size = std::size_t{64} * 1024;
// The bytes of a UTF-8 character, at most.
constexpr std::size_t utf8_bytes = 4;
// The bytes of an unknown name a message can show: the excerpt's 40
// characters of up to 4 bytes each, and one more to know it was cut.
constexpr std::size_t name_bytes_shown = 41 * utf8_bytes;

}  // namespace

KeyScriptReader::KeyScriptReader(ScriptBytes read)
    : read_(std::move(read)), buffer_(std::make_unique_for_overwrite<char[]>(buffer_size)) {}

int KeyScriptReader::peek(std::size_t ahead) {
  if (begin_ + ahead >= end_) {
    // Only the few bytes a lookahead still needs are kept when refilling.
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    // The source may give fewer bytes than asked, so this repeats until the wanted byte is in or
    // the source gives 0. Lookahead is only a few bytes, so the span still has room here; an empty
    // one would read as the script's end.
    while (end_ <= ahead && !script_ended_) {
      const std::size_t got = read_(std::span<char>(buffer_.get(), buffer_size).subspan(end_));
      if (got == 0) script_ended_ = true;
      end_ += got;
    }
    if (end_ <= ahead) return -1;
  }
  // Going through unsigned char keeps a 0xFF byte at 255, distinct from the -1 that marks the end.
  return static_cast<unsigned char>(buffer_[begin_ + ahead]);
}

bool KeyScriptReader::line_ends_at(std::size_t ahead) {
  const int byte = peek(ahead);
  if (byte == '\r') {
    const int after = peek(ahead + 1);
    return after == '\n' || after == -1;
  }
  return byte == '\n' || byte == -1;
}

std::string KeyScriptReader::line_label() const {
  return "line " + std::to_string(line_number_) + ": ";
}

std::optional<Key> KeyScriptReader::next() {
  for (;;) {
    const int byte = peek(0);
    if (byte == -1) return std::nullopt;
    if (at_line_start_ && byte == '#') {
      skip_comment();
      continue;
    }
    at_line_start_ = false;
    if (byte == '\n') {
      ++begin_;
      ++line_number_;
      at_line_start_ = true;
      continue;
    }
    // Only a carriage return that belongs to a line end is dropped; in "d\r\r\n" the first one
    // becomes a key. The line feed is left for the next pass, which counts the line.
    if (byte == '\r' && line_ends_at(0)) {
      ++begin_;
      continue;
    }
    if (byte >= 0x80) return character_key();
    if (byte != '<') {
      ++begin_;
      return Key(1, static_cast<char>(byte));
    }
    if (peek(1) == '<') {
      begin_ += 2;
      return Key("<");
    }
    return named_key();
  }
}

void KeyScriptReader::skip_comment() {
  // Stops before the line feed, so that next() counts the line and sets at_line_start_ again.
  for (int byte = peek(0); byte != -1 && byte != '\n'; byte = peek(0)) ++begin_;
}

Key KeyScriptReader::character_key() {
  // The character's bytes, never past the end of its line.
  std::string bytes;
  // Stopping at the line end keeps a truncated character from taking in the line feed: "\xC3\r\n"
  // is reported as \xC3 alone.
  for (std::size_t k = 0; k < utf8_bytes && !line_ends_at(k); ++k)
    bytes += static_cast<char>(peek(k));
  const auto character = decode_utf8(bytes);
  if (!character) {
    throw KeyScriptError(line_label() +
                         "bytes that are not UTF-8: " + excerpt_for_message(bytes, utf8_bytes));
  }
  // Up to four bytes were looked at, but only the character's own are consumed; the others may
  // begin the next key.
  begin_ += character->length;
  const auto code = cp437_from_unicode(character->code);
  return code ? char_key(static_cast<char>(*code)) : unheld_character;
}

Key KeyScriptReader::named_key() {
  ++begin_;  // the '<'
  std::string name;
  bool cut = false;
  bool closed = false;
  while (!line_ends_at(0)) {
    const char byte = static_cast<char>(peek(0));
    ++begin_;
    if (byte == '>') {
      closed = true;
      break;
    }
    if (name.size() < name_bytes_shown) {
      name += byte;
    } else {
      // Further bytes are consumed but not stored, so a name of any length costs bounded memory.
      cut = true;
    }
  }
  if (closed && !cut) {
    if (const auto found = named_keys().find(name); found != named_keys().end())
      return found->second;
  }
  throw KeyScriptError(line_label() + "unknown key <" + excerpt_for_message(name) +
                       (closed ? ">" : "") + " (write << for a literal <)");
}

std::vector<Key> parse_key_script(std::string_view script) {
  // The lambda shortens this function's own view of the script as it copies; once the view is
  // empty, count is 0, which tells the reader that the script has ended.
  KeyScriptReader reader([&script](std::span<char> into) {
    const std::size_t count = std::min(into.size(), script.size());
    std::copy_n(script.begin(), count, into.begin());
    script.remove_prefix(count);
    return count;
  });
  std::vector<Key> keys;
  while (auto key = reader.next()) keys.push_back(std::move(*key));
  return keys;
}

}  // namespace vocato::platform
