/*
 * Writes the commands' messages and output to the standard streams; say builds all its prefixed
 * lines first and sends them in one write.
 */
#include "app/command_messages.h"

#include <cstdio>

#include "platform/message_text.h"

namespace vocato::app {

void say(std::string_view command, const std::string& text) {
  std::string lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    // On the last line `end` is npos, so the count is huge and substr stops at the text's end.
    lines += "vocato " + std::string(command) + ": " +
             platform::excerpt_for_message(text.substr(start, end - start), 400) + "\n";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  write_standard_error(lines);
}

void write_standard_output(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
}

void write_standard_error(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace vocato::app
