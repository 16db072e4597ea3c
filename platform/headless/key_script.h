#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace vocato::platform {

// A key script that names a key the script language does not know.
class KeyScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The key a script gives for a character that the PC character set does not
// hold: the scripted key source refuses it with a beep, as the keyboard does.
inline const Key unheld_character;

// Fills the start of the span with the script's next bytes and gives how
// many it put there: 0 at the end of the script.
using ScriptBytes = std::function<std::size_t(std::span<char>)>;

// Reads a key script in UTF-8 a key at a time, with a buffer of a fixed size
// whatever the length of the script or of its lines: ordinary characters
// stand for themselves (a letter beyond ASCII as its PC character set code),
// line ends are ignored, a line starting with '#' is a comment, named keys
// are written <Enter>, <F1>, <Ctrl-A> and the like, and "<<" is a literal
// '<'. An unknown key name and bytes that are not UTF-8 throw a
// KeyScriptError that names the line.
class KeyScriptReader {
 public:
  explicit KeyScriptReader(ScriptBytes read);

  // The next key, nullopt at the end of the script.
  std::optional<Key> next();

 private:
  // The byte `ahead` bytes on, -1 past the end of the script.
  int peek(std::size_t ahead);
  // Whether the line ends at the byte `ahead` bytes on: a line feed, a
  // carriage return before one or before the script's end, or that end.
  bool line_ends_at(std::size_t ahead);
  void skip_comment();
  Key character_key();
  Key named_key();
  std::string line_label() const;

  ScriptBytes read_;
  // Left unfilled at first: a short script touches only the pages it fills.
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool script_ended_ = false;
  int line_number_ = 1;
  bool at_line_start_ = true;
};

// Every key of a script held in memory; a fault throws as the reader does.
std::vector<Key> parse_key_script(std::string_view script);

}  // namespace vocato::platform
