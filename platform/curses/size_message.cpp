/*
 * Builds the request as one string, then wraps it greedily, word by word.
 */
#include "platform/curses/size_message.h"

#include <sstream>

#include "platform/screen.h"

namespace vocato::platform {

std::vector<std::string> size_message_lines(int width, int height) {
  std::ostringstream text;
  text << "Please enlarge this terminal to at least " << Screen::cols << " columns by "
       << Screen::rows << " rows (now " << width << 'x' << height << ").";
  std::vector<std::string> lines;
  // With a limit of zero the cutting loop below would never end, since erasing nothing leaves the
  // line as long as before.
  if (width < 1) return lines;
  const auto limit = static_cast<std::size_t>(width);
  std::istringstream words(text.str());
  std::string word;
  std::string line;
  while (words >> word) {
    if (!line.empty() && line.size() + 1 + word.size() > limit) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    // At width 3, "Please" yields the line "Ple" and keeps "ase" as the current line.
    while (line.size() > limit) {
      lines.push_back(line.substr(0, limit));
      line.erase(0, limit);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace vocato::platform
