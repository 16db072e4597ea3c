/*
 * Builds JSON pointers step by step; escaping reads each character once, so "a/b~c" becomes
 * "a~1b~0c" and no added "~" is escaped again.
 */
#include "interchange/document_error.h"

namespace vocato::interchange {

std::string pointer_to(const std::string& parent, const std::string& property) {
  std::string pointer = parent + '/';
  for (const char c : property) {
    if (c == '~') {
      pointer += "~0";
    } else if (c == '/') {
      pointer += "~1";
    } else {
      pointer += c;
    }
  }
  return pointer;
}

std::string pointer_to(const std::string& parent, std::size_t index) {
  return parent + '/' + std::to_string(index);
}

}  // namespace vocato::interchange
