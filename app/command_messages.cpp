#include "app/command_messages.h"

#include <iostream>

#include "platform/message_text.h"

namespace vocato::app {

void say(std::string_view command, const std::string& text) {
  std::string lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    lines += "vocato " + std::string(command) + ": " +
             platform::excerpt_for_message(text.substr(start, end - start), 400) + "\n";
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::cerr << lines;
}

}  // namespace vocato::app
