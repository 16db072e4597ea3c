#include "common/text.h"

namespace vocato {

void trim_right(std::string& text) {
  const auto last = text.find_last_not_of(' ');
  text.erase(last == std::string::npos ? 0 : last + 1);
}

std::string trimmed_right(std::string_view text) {
  std::string out(text);
  trim_right(out);
  return out;
}

std::string padded(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string number_text(long value) {
  return value >= 0 ? " " + std::to_string(value) : std::to_string(value);
}

}  // namespace vocato
