/*
 * Turns a script into keys, line by line and left to right. The byte at hand decides the case: one
 * from 0x80 up starts a UTF-8 character, '<' starts a named key or a literal '<', and anything
 * else is a key of its own. Names are looked up in a table built on first use. The first error
 * ends the parse with its line number, and no keys are returned.
 */
#include "platform/headless/key_script.h"

#include <map>

#include "platform/cp437.h"
#include "platform/message_text.h"
#include "platform/utf8.h"

namespace vocato::platform {

namespace {

// std::less<> lets find() take a string_view without making a string. Names match by case: <enter>
// is unknown.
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
      table.emplace("F" + std::to_string(n), extended_key(static_cast<char>(scan::f1 + n - 1)));
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      // Ctrl-A is 1 and Ctrl-Z is 26.
      table.emplace(std::string("Ctrl-") + letter, char_key(static_cast<char>(letter - 'A' + 1)));
    }
    return table;
  }();
  return names;
}

}  // namespace

std::vector<Key> parse_key_script(std::string_view script) {
  std::vector<Key> keys;
  int line_number = 0;
  while (!script.empty()) {
    const auto end = script.find('\n');
    std::string_view line = script.substr(0, end);
    script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The line is already counted, so error messages keep the script's own numbering. A '#'
    // further along a line is an ordinary key.
    if (!line.empty() && line.front() == '#') continue;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (static_cast<unsigned char>(line[i]) >= 0x80) {
        const auto character = decode_utf8(line.substr(i));
        if (!character) {
          throw KeyScriptError(
              "line " + std::to_string(line_number) +
              ": bytes that are not UTF-8: " + excerpt_for_message(line.substr(i, 4), 4));
        }
        const auto code = cp437_from_unicode(character->code);
        keys.push_back(code ? char_key(static_cast<char>(*code)) : unheld_character);
        // The loop adds one more: a two-byte character moves i by 1 here.
        i += character->length - 1;
        continue;
      }
      if (line[i] != '<') {
        keys.emplace_back(1, line[i]);
        continue;
      }
      // Tested before the name: "<<Enter>" is a '<' followed by the six plain characters of
      // "Enter>".
      if (i + 1 < line.size() && line[i + 1] == '<') {
        keys.emplace_back("<");
        ++i;
        continue;
      }
      const auto close = line.find('>', i);
      // In "a<Up>b", i is 1 and close is 4, so the name is the 2 characters from index 2. Without
      // a '>' the rest of the line goes into the error message.
      const std::string_view name =
          close == std::string_view::npos ? line.substr(i + 1) : line.substr(i + 1, close - i - 1);
      const auto found = named_keys().find(name);
      if (close == std::string_view::npos || found == named_keys().end()) {
        throw KeyScriptError(
            "line " + std::to_string(line_number) + ": unknown key <" + excerpt_for_message(name) +
            (close == std::string_view::npos ? "" : ">") + " (write << for a literal <)");
      }
      keys.push_back(found->second);
      i = close;
    }
  }
  return keys;
}

}  // namespace vocato::platform
